local Account = require "tour.account"
local Player = require "tour.player"

return function()
    Player.Tap("UI_Menu_Panel/Open")
    WaitForSeconds(0.5)
    Harness.SavePicture("menu")
    Player.TapAt(Player.OnScreen(0.5, 0.5))  -- beside the list, which folds it

    Account.LogOut()
    Harness.SavePicture("launcher")
end
