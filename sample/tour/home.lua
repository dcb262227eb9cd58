local Player = require "tour.player"

return function()
    Player.GoTo("Home")
    WaitForSeconds(1)
    Player.TapInWorld("Layout/Furniture/" .. Harness.AskGame("Tables.Get('normal/HomeFurniture')[1].object"), 0.4)
    Player.See("UI_Place_Panel/Message")
    WaitForSeconds(0.5)
    Harness.SavePicture("home")
end
