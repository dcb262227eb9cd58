-- The game server goes away and comes back. The player stays in the game.
local Player = require "tour.player"

local function expectEcho()
    Harness.AskGame([[EventManager.AddListener("OnServerCall", function() hasServerAnswered = true end)]])
    Harness.AskGame([[LuaHelper.GetMe():CallServerScript("still there?")]])
    Player.AwaitGame("rawget(_G, 'hasServerAnswered')")
end

return function()
    Player.GoTo("Town")
    WaitForSeconds(1)
    Harness.StopGameServer()
    Harness.DropLink()
    Player.See("Buttons/Ok")
    WaitForSeconds(0.5)
    Harness.SavePicture("link_lost")

    Harness.StartGameServer()
    Player.Tap("Buttons/Ok")
    Player.AwaitServer("the relogin", function() return not OrvoEngine.GameObject.Find("UI_NetConnecting_Panel") end)
    expectEcho()
    Harness.SavePicture("relogin")
end
