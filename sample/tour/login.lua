-- The news, a new account, and its first hero.
local Account = require "tour.account"
local Player = require "tour.player"

local REFUSED_NAME = "idiot42"

-- The word filter turns a name down, in a box that shows it masked.
local function refuseName()
    Player.Type("UI_CreateRole_Panel/Window/Name", REFUSED_NAME)
    Player.Tap("Window/Create")
    Player.SeeText("Refusal/Box/Reason", "*****42")
    Harness.SavePicture("name_refused")
    Player.Tap("Refusal/Box/Ok")
    Player.SeeGone("Refusal/Box")
    Player.See("UI_CreateRole_Panel/Window/Name"):GetComponent(typeof(OrvoEngine.UI.InputField)).text = ""
end

return function()
    Account.AwaitLoginScreen()
    Player.Tap("UI_Login_Panel/Notice")
    Player.See("Dialog/Go")
    WaitForSeconds(0.5)
    Harness.SavePicture("news")
    Player.Tap("Dialog/Go")

    Player.Tap("UI_Login_Panel/Window/Groups/2")
    Player.See("UI_Login_Panel/Window/Zones/4")
    WaitForSeconds(0.3)
    Harness.SavePicture("login_zones")
    Player.Tap("UI_Login_Panel/Window/Groups/1")
    Player.Tap("UI_Login_Panel/Window/Zones/1")

    Player.Type("SignIn/Account", Account.NAME)
    Player.Type("SignIn/Password", Account.PASSWORD)
    Harness.SavePicture("login")
    Account.SignIn()
    Account.EnterGame()

    refuseName()
    Player.Type("UI_CreateRole_Panel/Window/Name", Account.HERO)
    Harness.SavePicture("new_hero")
    Player.Tap("Window/Create")
    Player.AwaitStage("Town")
    Yield()
    assert(not OrvoEngine.GameObject.Find("BackdropCamera"), "the login's backdrop is still being drawn")
end
