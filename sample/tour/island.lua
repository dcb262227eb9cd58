-- A walk to a tile, with a pointer at the screen's edge for each chest out of sight.
local Player = require "tour.player"

local function shownPointers()
    local panel = Player.See("UI_Place_Panel").transform
    local count = 0
    for index = 0, panel.childCount - 1 do
        local child = panel:GetChild(index).gameObject
        if child.activeSelf and child.name:find("^Pointer") then count = count + 1 end
    end
    return count
end

return function()
    Player.GoTo("Island")
    WaitForSeconds(1)
    Player.TapAt(Player.OnScreen(0.62, 0.5))
    Player.See("Marker")
    WaitForSeconds(0.3)
    Harness.SavePicture("island")
    assert(shownPointers() >= 2, "the chests out of sight have no pointers")
    Player.SeeGone("Marker")
end
