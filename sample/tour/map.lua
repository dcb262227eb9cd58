local Player = require "tour.player"

return function()
    Player.GoTo("Map")
    WaitForSeconds(1)
    Player.TapInWorld("Layout/Sites/Guild", 0.5)
    Player.See("UI_Place_Panel/Action")
    WaitForSeconds(0.5)
    Harness.SavePicture("map")
end
