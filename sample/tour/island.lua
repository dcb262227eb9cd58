-- A walk to a tile, with a pointer at the screen's edge for each chest out of sight, and the ferry's name over it.
local Player = require "tour.player"

local LABEL_PIXELS = 60  -- the name's offset above the ferry, on a screen of 750 lines

local function shownPointers()
    local panel = Player.See("UI_Place_Panel").transform
    local count = 0
    for index = 0, panel.childCount - 1 do
        local child = panel:GetChild(index).gameObject
        if child.activeSelf and child.name:find("^Pointer") then count = count + 1 end
    end
    return count
end

local function checkFerryName()
    local ui = OrvoEngine.GameObject.Find("UICamera"):GetComponent(typeof(OrvoEngine.Camera))
    local name = ui:WorldToScreenPoint(Player.See("Labels/Ferry").transform.position)
    local ferry = OrvoEngine.Camera.main:WorldToScreenPoint(Player.See("Island/Ferry").transform.position)
    assert(math.abs(name.x - ferry.x) < 1 and math.abs(name.y - ferry.y - LABEL_PIXELS) < 1,
        "the ferry's name does not hang over the ferry")
end

return function()
    Player.GoTo("Island")
    WaitForSeconds(1)
    Player.TapAt(Player.OnScreen(0.62, 0.5))
    Player.See("Marker")
    WaitForSeconds(0.3)
    Harness.SavePicture("island")
    assert(shownPointers() >= 2, "the chests out of sight have no pointers")
    checkFerryName()
    Player.SeeGone("Marker")
end
