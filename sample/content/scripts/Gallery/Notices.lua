-- The gallery's page of queues, messages and small controls.
local Notices = require("Base.Panel").Define("UI_GalleryNotices_Panel")

local DIFFICULTIES = { "Easy", "Normal", "Hard" }

function Notices:OnOpen()
    local count = 0
    local function fill(item)
        count = count + 1
        item:GetComponent(typeof(OrvoEngine.UI.Text)).text = "Notice " .. count
    end

    local single = self:Get("Tiles/Single/Queue", UIDisplayOneByOne)
    single.OnShowItem = fill
    self:BindClick("Tiles/Single", function() single:ShowOne() end)

    local several = self:Get("Tiles/Several/Queue", UIReplaceDisplayItem)
    several.OnShowNext = fill
    self:BindClick("Tiles/Several", function() several:AddOne() end)

    local message = self:Get("Tiles/Message/Item", UI_MessageInfo_Update)
    self:BindClick("Tiles/Message", function() message:SetMessageInfoText("Quest complete") end)

    self:OfferDifficulties()
end

function Notices:OfferDifficulties()
    local choice = self:Get("Tiles/Choice/Options", DropDownHelper)
    for index, name in ipairs(DIFFICULTIES) do choice:AddOption(name, index == 1, index == #DIFFICULTIES) end
    choice.OnOptionsChanged = function(value) self:SetText("Tiles/Choice/Caption", DIFFICULTIES[value + 1]) end
end

return Notices
