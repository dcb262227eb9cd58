local Player = require "tour.player"

return function()
    Player.See("Emblem/Name")
    WaitForSeconds(1)
    Harness.SavePicture("logo")
end
