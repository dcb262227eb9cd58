-- The ways into and out of the game, which the tour and the long run take more than once.
local Player = require "tour.player"

local Account = { NAME = "wren", PASSWORD = "open sesame", HERO = "Wren" }

function Account.AwaitLoginScreen()
    Player.AwaitServer("the login screen", function() return OrvoEngine.GameObject.Find("SignIn/Submit") end)
    Player.SeeGone("Progress/Status")
end

-- With what stands in the fields.
function Account.SignIn()
    Player.Tap("SignIn/Submit")
    Player.AwaitServer("the account's check", function() return OrvoEngine.GameObject.Find("Ready/Enter") end)
end

function Account.EnterGame()
    Player.Tap("Ready/Enter")
    Player.AwaitServer("the game server", function() return not OrvoEngine.GameObject.Find("Ready/Enter") end)
end

function Account.LogOut()
    Player.Tap("UI_Menu_Panel/Open")
    Player.Tap("UI_Menu_Panel/List/LogOut")
    Player.See("Progress/Status")
end

return Account
