-- The gallery's page of rich texts, and of the chat field that feeds them.
local Texts = require("Base.Panel").Define("UI_GalleryTexts_Panel")

local EMOJI = { "[ok]", "[sad]", "[wow]", "[meh]" }
local SPEAKER = "<color=#5a9bff><a href=Ranger>Ranger</a></color>: "

function Texts:OnOpen()
    local field = self:Get("Tiles/Entry/Field", OrvoEngine.UI.InputField)
    field.onValueChanged:AddListener(function() self:Echo(field.text) end)
    field.text = "Hello[ok]你好"
    self:OfferEmoji(field)

    self:Get("Tiles/Chat/Line", EmojiText).HrefClickAction = function(name) self:ReportLink("Chat", name) end
    self:Get("Tiles/Links/Line", TextPic).onHrefClick:AddListener(function(name) self:ReportLink("Links", name) end)
end

function Texts:OfferEmoji(field)
    local recorder = field:GetComponent(typeof(CaretPosRecorder))
    for _, token in ipairs(EMOJI) do
        local key = "Tiles/Entry/Emoji/" .. token
        self:Copy("Tiles/Entry/Emoji/Key", token)
        self:SetText(key .. "/Face", token)
        self:BindClick(key, function() field.text = recorder:GetEmojiString(field.text, token) end)
    end
end

function Texts:Echo(text)
    self:SetText("Tiles/Chat/Line", SPEAKER .. text)
    self:SetText("Tiles/Shrink/Line", text)
    self:SetText("Tiles/Bubble/Frame/Line", text)
    self:Get("Tiles/Digits/Number", UIImageText):SetValue(#text)
end

function Texts:ReportLink(tile, name)
    self:SetText("Tiles/" .. tile .. "/Caption", "You chose: " .. name)
end

return Texts
