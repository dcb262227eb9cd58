-- A walk by the joystick, a greeting to everyone, and a word with one member, who glows while it lasts.
local Player = require "tour.player"

local MEMBER = "Members/OtherPlayer_102_doll"

local function materialsOf(path)
    local model = Player.See(path):GetComponent(typeof(DollControl)).ModelObj
    local renderer = model:GetComponentInChildren(typeof(OrvoEngine.SkinnedMeshRenderer))
    return #renderer.sharedMaterials
end

return function()
    Player.GoTo("Guild")
    Player.ExpectMove("Members/OtherPlayer_1_doll", 1, function()
        Player.Steer("UI_Place_Panel/Joystick", OrvoEngine.Vector2.New(30, 60), 0.5)
    end)
    Player.Tap("UI_Place_Panel/Action")
    WaitForSeconds(3.5)  -- the player has spoken, and the first member answers
    Harness.SavePicture("guild")

    local plain = materialsOf(MEMBER)
    Player.Insist("highlight a member", function() Player.TapInWorld(MEMBER, 1) end, function()
        return materialsOf(MEMBER) > plain
    end)
    Harness.SavePicture("guild_highlight")
    Player.Await("the highlight to go", function() return materialsOf(MEMBER) == plain end)
end
