-- The gallery's page of lists that show many items through a few objects.
local Cells = require "Gallery.Cells"

local Lists = require("Base.Panel").Define("UI_GalleryLists_Panel")

local GROUPS = { "Weapons", "Potions", "Treasures" }
local GROUP_SIZES = { 6, 3, 8 }
local TODAY = 30
local DAYS_PER_LOAD = 5
local STAGED_AT_TOP = 0
local MOST_FILLER_CELLS = 9

function Lists:OnOpen()
    local grid = self:Get("Tiles/Grid/View", UIWarpContent)
    grid.onInitializeItemLua = Cells.Number
    grid:Init(10000)

    local ranks = self:Get("Tiles/Ranks/View", OrvoEngine.UI.UIScrollRectWithBar)
    ranks.FillCellAction = function(cell, index) Cells.Label(cell, "Rank " .. index + 1) end
    ranks:RefillCells(50, 0)

    local row = self:Get("Tiles/Row/View", OrvoEngine.UI.UIScrollRect)
    row.FillCellAction = Cells.Number
    row:RefillCells(40, 0)

    local columns = self:Get("Tiles/Columns/Cells", PrefabHelper)
    columns.onInitializeItemLua = Cells.Number
    columns:CheckAndCreateObjs(12, 0)

    local ring = self:Get("Tiles/Ring/View", UIRingWrapContent)
    ring.onInitializeItemLua = function(_, cell, index) Cells.Number(cell, index) end
    ring:InitItem(12)

    self:ShowGroups()
    self:ShowDiary()
    self:ShowFiller()
end

function Lists:ShowGroups()
    local list = self:Get("Tiles/Groups/View", UIGroupWarpContent)
    list.onInitializeItemLua = function(cell, template, index, isOpen)
        if template == "GalleryHeader" then
            Cells.Label(cell, (isOpen and "- " or "+ ") .. GROUPS[index + 1])
            Cells.OnClick(cell, function() list:ClickHeader(index) end)
        else
            Cells.Label(cell, "Item " .. list:GetItemIndexInGroup(index) + 1)
        end
    end
    list:Init(GROUP_SIZES)
    list:ClickHeader(0)
end

local function entrySize(day)
    return Vector2.New(204, 36 + day % 3 * 18)
end

function Lists:ShowDiary()
    local list = self:Get("Tiles/Diary/View", UIDiffSizeWarpContent)
    local firstDay = TODAY - DAYS_PER_LOAD + 1

    list.onInitializeItemLua = function(cell, index)
        Cells.Label(cell, "Day " .. firstDay + index)
        cell.transform.sizeDelta = entrySize(firstDay + index)
    end
    list.onLoadHistoryItemLua = function()
        if firstDay <= DAYS_PER_LOAD then return end
        for index = 0, DAYS_PER_LOAD - 1 do
            list:AddItem(index, entrySize(firstDay - DAYS_PER_LOAD + index), STAGED_AT_TOP)
        end
    end
    list.onHistoryAddLua = function() firstDay = firstDay - DAYS_PER_LOAD end

    for index = 0, DAYS_PER_LOAD - 1 do list:AddItem(index, entrySize(firstDay + index)) end
end

function Lists:ShowFiller()
    local filler = self:Get("Tiles/Filler/Cells", PrefabHelper)
    local count = 1
    local function refill()
        count = (count + 3) % MOST_FILLER_CELLS + 1
        filler:CheckAndCreateObjs(count, 0)
    end
    filler.onInitializeItemLua = function(cell, index)
        Cells.Number(cell, index)
        Cells.OnClick(cell, refill)
    end
    self:BindClick("Tiles/Filler", refill)
    refill()
end

return Lists
