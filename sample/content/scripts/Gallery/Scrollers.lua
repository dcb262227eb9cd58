-- The gallery's page of views that loop, turn pages, snap and scroll by arrows, of a hand of cards and of a strip.
local Cells = require "Gallery.Cells"

local Scrollers = require("Base.Panel").Define("UI_GalleryScrollers_Panel")

local PAGE_COUNT = 3
local CURRENT_MARKER = Color.New(1, 0.78, 0.34, 1)
local OTHER_MARKER = Color.New(0.22, 0.27, 0.37, 1)
local HAND_SIZE = 5

function Scrollers:OnOpen()
    self:ShowLoop()
    self:ShowPages()
    self:ShowSnapping()
    self:FillContent("Arc", 9)
    self:FillContent("Arrows", 9)
    self:DealHand()
    self:BindClick("Tiles/Hand/Deal", function() self:DealHand() end)
    self:ShowStrip()
end

-- The strip springs back when it is let go; the chip, which fits its words, says how far it went.
function Scrollers:ShowStrip()
    local strip = self:Get("Tiles/Strip/Track/Bar", Tweens.MyDragObject)
    strip.DragUpFunc = function(at)
        local moved = math.floor(at.x + 0.5)
        local side = moved < 0 and " to the left" or " to the right"
        self:SetText("Tiles/Strip/Chip/Label", moved == 0 and "Not at all" or math.abs(moved) .. side)
    end
end

-- Played cards are hidden, and the row closes up behind them.
function Scrollers:DealHand()
    local row = self:Get("Tiles/Hand/Row", SmoothTranslateSortObj)
    for index = 1, HAND_SIZE do
        local name = "Card" .. index
        local dealt = self.transform:Find("Tiles/Hand/Row/" .. name)
        local card = dealt and dealt.gameObject or self:Copy("Tiles/Hand/Row/Card", name)
        card:SetActive(true)
        self:SetText("Tiles/Hand/Row/" .. name .. "/Label", tostring(index))
        card:GetComponent(typeof(ClickHandCard)).OnPointerClickFun = function()
            card:SetActive(false)
            row:SmoothTranslateSort(false)
        end
    end
    row:SmoothTranslateSort(true)
end

function Scrollers:FillContent(tile, count)
    local filler = self:Get("Tiles/" .. tile .. "/View/Content", PrefabHelper)
    filler.onInitializeItemLua = Cells.Number
    filler:CheckAndCreateObjs(count, 0)
end

function Scrollers:ShowLoop()
    local loop = self:Get("Tiles/Loop/View/Content", EnhancedScrollView2D)
    loop.onInitializeItemLua = function(cell, index)
        Cells.Number(cell, index)
        Cells.OnClick(cell, function() loop:OnItemClicked(cell.name) end)
    end
    loop.onItemSelectedLua = function(_, index, isSelected)
        if isSelected then self:SetText("Tiles/Loop/Caption", "A loop, at " .. index + 1) end
    end
    loop:InitItems(8)
end

function Scrollers:ShowPages()
    self:FillContent("Pages", PAGE_COUNT)
    local pages = self:Get("Tiles/Pages/View", PageScrollTool)
    pages.onInitBottomItemLua = function(marker, page)
        Cells.OnClick(marker, function() pages:OnBottomClick(page) end)
    end
    pages.OnShowBottomItemLua = function(marker, _, isCurrent)
        marker:GetComponent(typeof(OrvoEngine.UI.Image)).color = isCurrent and CURRENT_MARKER or OTHER_MARKER
    end
    pages:InitPages(PAGE_COUNT)
end

function Scrollers:ShowSnapping()
    local layout = self:Get("Tiles/Snap/View", ScrollViewLayout)
    for level = 1, 10 do
        layout:Create(function(cell) Cells.Label(cell, "Level " .. level) end)
    end
    layout:SetRefreshFunc(function()
        self:SetText("Tiles/Snap/Caption", "Snapped to level " .. layout.anchorIndex + 1)
    end)
end

return Scrollers
