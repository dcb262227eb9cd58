-- The account and its hero are remembered.
local Account = require "tour.account"
local Player = require "tour.player"

return function()
    Account.AwaitLoginScreen()
    Account.SignIn()
    Player.SeeText("Ready/Role", Account.HERO)
    WaitForSeconds(0.5)
    Harness.SavePicture("second_login")

    Account.EnterGame()
    Player.See("UI_Town_Panel/Joystick")
    WaitForSeconds(1)
    assert(Player.IsShown(Account.HERO), "the hero has no name over its head")
    Harness.SavePicture("town_again")
end
