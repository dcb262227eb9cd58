local Player = require "tour.player"

return function()
    Player.GoTo("Island")
    WaitForSeconds(1)
    Player.TapAt(Player.OnScreen(0.62, 0.5))
    Player.See("Marker")
    WaitForSeconds(0.3)
    Harness.SavePicture("island")
    Player.SeeGone("Marker")
end
