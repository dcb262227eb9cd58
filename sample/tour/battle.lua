-- One turn of the battle: a fireball, from the choice to the damage.
local Player = require "tour.player"

return function()
    Player.GoTo("Battle")
    Player.SeeText("Choice/Clock/Seconds", "9")
    Harness.SavePicture("battle")

    Player.Tap("Choice/Skill2")
    Player.See("Fx_Fireball(Clone)")
    WaitForSeconds(0.4)
    Harness.SavePicture("skill")
    Player.See("Text_Damage(Clone)")
end
