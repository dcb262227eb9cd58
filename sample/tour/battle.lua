-- A fireball, from the choice to the damage, and then the battle to its end with every skill in turn.
local Player = require "tour.player"

local GameObject = OrvoEngine.GameObject

local SKILLS = 3
local AUDIBLE = 0.02

local function throwFireball()
    Player.Tap("Choice/Skill2")
    Player.See("Fx_Fireball(Clone)")
    WaitForSeconds(0.4)
    Harness.SavePicture("battle_skill")
    Player.See("Text_Damage(Clone)")
end

local function fightToTheEnd()
    local turn = 0
    repeat
        turn = turn + 1
        local shown = Player.Await("a turn or the result", function()
            return GameObject.Find("Choice/Prompt") or GameObject.Find("Result/Again")
        end)
        if shown.name == "Prompt" then Player.Tap("Choice/Skill" .. turn % SKILLS + 1) end
    until shown.name == "Again"
end

return function()
    Player.GoTo("Battle")
    Player.SeeText("Choice/Clock/Seconds", "9")
    Harness.SavePicture("battle")
    Harness.TakeLoudest()
    throwFireball()
    assert(Harness.TakeLoudest() > AUDIBLE, "the battle is silent")

    fightToTheEnd()
    WaitForSeconds(1)
    Harness.SavePicture("battle_result")
end
