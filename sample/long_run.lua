-- Looks for what a long session leaks: script-runner --tour build/long_run sample/long_run.lua
local Account = require "tour.account"
local Player = require "tour.player"

local ROUNDS = 20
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

-- Each round ends at another stage, so that every one is cut short by a logout.
local function visitEveryStage(round)
    local stages = listStages()
    for step = 1, #stages do visit(stages[(round + step) % #stages + 1]) end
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

require("tour.update")()
require("tour.login")()

local baseline = nil
for round = 1, ROUNDS do
    visitEveryStage(round)
    Account.LogOut()
    Account.AwaitLoginScreen()

    local census = takeCensus()
    Harness.Say(("Round %d: %s"):format(round, describe(census)))
    if round == WARM_UP_ROUNDS then baseline = census end
    if baseline then expectNoGrowth(baseline, census) end

    Account.SignIn()
    Account.EnterGame()
    Player.AwaitStage("Town")
end
