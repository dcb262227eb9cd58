-- The gallery's page of things to drag, hold and click through.
local Dragging = require("Base.Panel").Define("UI_GalleryDragging_Panel")

local HAND = "Tiles/Hand/List/Viewport/Content/"
local CARDS = { "Ember", "Ripple", "Sprout", "Gust", "Pebble" }

function Dragging:OnOpen()
    self:DealCards()
    self:BindClick("Tiles/Pass/Below", function() self:Report("Pass", "It reached the button") end)

    local key = self:Get("Tiles/Hold/Key", LongPressEventTrigger)
    key.OnPress:AddListener(function() self:Report("Hold", "A tap") end)
    key.OnLongPress:AddListener(function() self:Report("Hold", "A long press") end)

    local token = self:Get("Tiles/Token/Token", UIDragCtrl)
    token.OnDragEnd = function() token.transform.anchoredPosition = token.BeginPosition end
end

function Dragging:DealCards()
    for index, name in ipairs(CARDS) do
        local card = self:Copy(HAND .. "Card", name):GetComponent(typeof(DragHandCard))
        self:SetText(HAND .. name .. "/Label", name)
        card:SetParent(self.transform)
        card.DragParam = index
    end
    self:Get("Tiles/Table", DropHandCard).GetDropFun = function(index)
        self:Report("Table", CARDS[index] .. " is played")
    end
end

function Dragging:Report(tile, text)
    self:SetText("Tiles/" .. tile .. "/Caption", text)
end

return Dragging
