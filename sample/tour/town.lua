-- The opening flight, a walk by the joystick and one by a tap, a word with Old Rowan, and a greeting to everyone.
local Player = require "tour.player"

local Vector2 = OrvoEngine.Vector2

local MASKED_GREETING = "Off to the market, away from that *******!"

return function()
    WaitForSeconds(2)
    Harness.SavePicture("town_flight")

    Player.See("UI_Town_Panel/Joystick")
    WaitForSeconds(1)
    Harness.SavePicture("town")

    local hero = GameTownSceneControl.GetInst().OwnPlayerObj.name
    Player.ExpectMove(hero, 2, function() Player.Steer("UI_Town_Panel/Joystick", Vector2.New(0, -70), 1) end)
    Player.ExpectMove(hero, 0.5, function() Player.TapAt(Player.OnScreen(0.62, 0.4)) end)
    Harness.SavePicture("town_walk")

    WaitForSeconds(2)
    Player.Insist("talk to Old Rowan", function() Player.TapInWorld("Npc_1", 1) end, function()
        return Player.IsShown("Welcome to Brookhaven!")
    end)
    Player.SeeText("UI_Town_Panel/Place/Hint", "Old Rowan")
    Harness.SavePicture("town_talk")

    Player.Tap("UI_Town_Panel/Wave")
    Player.Await("a masked greeting", function() return Player.IsShown(MASKED_GREETING) end)
    Harness.SavePicture("town_hello")
end
