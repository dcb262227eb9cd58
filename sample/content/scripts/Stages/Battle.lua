-- A short battle of three against three. They take turns, and the player picks the skills of the left side.
local Effects = require "Panels.BattleEffects"
local Field = require "Battle.Field"
local Hud = require "Panels.Battle"
local Skills = require "Battle.Skills"

local Stage = {}

local SECONDS_TO_CHOOSE = 10
local OPENING_SECONDS, SECONDS_BETWEEN_TURNS = 1, 0.5

local fight = nil

local function askPlayer(fighter, skills)
    local names = {}
    for index, skill in ipairs(skills) do names[index] = Skills.NameOf(skill) end
    OrvoBattleEngine.CameraLookAtPos(Field.View.Default)
    return skills[Hud:Choose("What will " .. fighter.unit.model .. " do?", names, SECONDS_TO_CHOOSE)]
end

local function takeTurn(fighter)
    local skills = Skills.KnownBy(fighter)
    Skills.Use(fighter.force == Field.PLAYER and askPlayer(fighter, skills) or skills[math.random(#skills)], fighter)
    WaitForSeconds(SECONDS_BETWEEN_TURNS)
end

local function isDecided()
    return #Field.Standing(Field.PLAYER) == 0 or #Field.Standing(Field.ENEMY) == 0
end

local function open(fighters)
    Hud:Begin(fighters)
    OrvoBattleEngine.CameraLookAtPos(Field.View.EnemyFront, true)
    for _, fighter in ipairs(fighters) do fighter.actor:PlayAnim(AnimType.BORN) end
    WaitForSeconds(OPENING_SECONDS)
    OrvoBattleEngine.CameraLookAtPos(Field.View.Default)
    WaitForSeconds(OPENING_SECONDS)
end

local function conclude()
    local survivor = Field.Standing(Field.PLAYER)[1]
    if survivor then
        local model = survivor.actor.gameObject
        OrvoBattleEngine.PlayTimeLine("Battle_Victory", model, model, PlayTimeLineMode.DEFAULT_MODE)
        Audio.Play(Audio.Sound.Victory)
    end
    Hud:ShowResult(survivor and "Victory!" or "Defeat")
end

local function run()
    local fighters = Field.LineUp()
    open(fighters)
    local turn = 0
    while not isDecided() do
        local fighter = fighters[turn % #fighters + 1]
        if fighter.health > 0 then takeTurn(fighter) end
        turn = turn + 1
    end
    conclude()
end

local function begin()
    fight = StartCoroutine(run)
end

function Stage.Enter()
    Field.Load()
    Effects:Open():Wait()
    Hud:Open(begin):Wait()
    Audio.PlayMusic(Audio.Music.Battle)
    begin()
end

function Stage.Leave()
    if fight then StopCoroutine(fight) end
    fight = nil
    Field.Unload()
    Hud:Close()
    Effects:Close()
    Audio.StopMusic()
end

return Stage
