local Player = require "tour.player"

return function()
    Player.GoTo("Guild")
    Player.ExpectMove("Members/OtherPlayer_1_doll", 1, function()
        Player.Steer("UI_Place_Panel/Joystick", OrvoEngine.Vector2.New(30, 60), 0.5)
    end)
    Player.Tap("UI_Place_Panel/Action")
    WaitForSeconds(3.5)  -- the player has spoken, and the first member answers
    Harness.SavePicture("guild")
end
