-- Looks for what a long session leaks: script-runner --tour build/long_run sample/long_run.lua
local Account = require "tour.account"
local Player = require "tour.player"

local LAPS = 3
local ROUNDS = 20
local STAGES_PER_ROUND = 3
local WARM_UP_ROUNDS = 2  -- what is made on first use and then kept is no leak
local SETTLING_SECONDS = 1

local function listStages()
    local stages = {}
    for stage in Harness.AskGame("table.concat(Stages.Names, ' ')"):gmatch("%S+") do table.insert(stages, stage) end
    return stages
end

local function visit(stage)
    Player.GoTo(stage)
    if stage == "Battle" then Player.Tap("Choice/Skill1") end
    WaitForSeconds(0.5)
end

-- Each round takes the next few, so that in time every stage is cut short by a logout.
local function visitSomeStages(round)
    local stages = listStages()
    for step = 1, STAGES_PER_ROUND do visit(stages[(round * STAGES_PER_ROUND + step) % #stages + 1]) end
end

local function takeCensus()
    WaitForSeconds(SETTLING_SECONDS)
    collectgarbage()
    return Harness.TakeCensus()
end

local function expectNoGrowth(before, after)
    local growth = {}
    for name, count in pairs(after) do
        local earlier = before[name] or 0
        if count > earlier then table.insert(growth, ("%s: %d, was %d"):format(name, count, earlier)) end
    end
    table.sort(growth)
    assert(#growth == 0, "there is more than there was:\n" .. table.concat(growth, "\n"))
end

local function describe(census)
    return ("%d objects, %d bundles, %d textures, %d script references"):format(
        census.objects, census.bundles, census.textures, census["script references"])
end

-- `play` gets the round's number, and must end each round in the same state.
local function expectSteadyCounts(title, rounds, play)
    local baseline = nil
    for round = 1, rounds do
        play(round)
        local census = takeCensus()
        Harness.Say(("%s %d: %s"):format(title, round, describe(census)))
        if round == WARM_UP_ROUNDS then baseline = census end
        if baseline then expectNoGrowth(baseline, census) end
    end
end

local function playWithinOneLogin()
    for _, stage in ipairs(listStages()) do visit(stage) end
    -- The client does this itself, but only every few minutes.
    Harness.AskGame("collectgarbage()")
    Harness.AskGame("OrvoEngine.Resources.UnloadUnusedAssets()")
end

local function playFromLoginToLogin(round)
    Account.SignIn()
    Account.EnterGame()
    Player.AwaitStage("Town")
    visit("Battle")
    visitSomeStages(round)
    Account.LogOut()
    Account.AwaitLoginScreen()
end

require("tour.update")()
require("tour.login")()
expectSteadyCounts("Lap", LAPS, playWithinOneLogin)

Account.LogOut()
Account.AwaitLoginScreen()
expectSteadyCounts("Round", ROUNDS, playFromLoginToLogin)
