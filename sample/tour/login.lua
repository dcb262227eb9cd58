-- The news, a new account, and its first hero.
local Account = require "tour.account"
local Player = require "tour.player"

return function()
    Account.AwaitLoginScreen()
    Player.Tap("UI_Login_Panel/Notice")
    Player.See("Dialog/Go")
    WaitForSeconds(0.5)
    Harness.SavePicture("news")
    Player.Tap("Dialog/Go")

    Player.Type("SignIn/Account", Account.NAME)
    Player.Type("SignIn/Password", Account.PASSWORD)
    Harness.SavePicture("login")
    Account.SignIn()
    Account.EnterGame()

    Player.Type("UI_CreateRole_Panel/Window/Name", Account.HERO)
    Harness.SavePicture("new_hero")
    Player.Tap("Window/Create")
    Player.AwaitStage("Town")
    Yield()
    assert(not OrvoEngine.GameObject.Find("BackdropCamera"), "the login's backdrop is still being drawn")
end
