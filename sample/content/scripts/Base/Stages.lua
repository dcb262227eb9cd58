-- The places and activities that the player moves between after the login. Stages/NAME.lua returns a table with
-- Enter() and Leave(); both run inside a routine and may wait.
local Menu = require "Panels.Menu"

local Stages = {}

-- In the menu's order.
Stages.Names = {
    -- The town, where the game begins.
    "Town",
    -- The player's home.
    "Home",
    -- The guild's grounds.
    "Guild",
    -- The island.
    "Island",
    -- The world map.
    "Map",
    -- A battle.
    "Battle",
    -- A story scene.
    "Dialogue",
    -- The gallery of widgets.
    "Gallery",
    -- The hero's sheet.
    "Hero",
}

-- The name of the stage that was entered last, until it has been left.
Stages.Current = nil

local wanted = nil  -- the name of the stage to be in
local switching = nil  -- the routine that is taking the player there
local isSwitching = false

-- A stage that fails is logged, and the player can still go elsewhere.
local function run(name, step)
    local succeeded, failure = xpcall(function() require("Stages." .. name)[step]() end, debug.traceback)
    if not succeeded then Debug.LogError(failure) end
end

local function switch()
    while Stages.Current ~= wanted do
        if Stages.Current then run(Stages.Current, "Leave") end
        Stages.Current = wanted
        if Stages.Current then
            Menu:ShowCurrent()
            run(Stages.Current, "Enter")
            EventManager.Fire("OnStageEntered", Stages.Current)
        end
    end
    isSwitching = false
end

local function want(name)
    wanted = name
    if isSwitching then return end
    isSwitching = true
    switching = StartCoroutine(switch)
end

local function open()
    EventManager.Fire("OnStagesOpened")
    Menu:Open()
end

-- Returns at once. A switch that is under way finishes first, and of those asked for meanwhile the last one counts.
function Stages.Go(name)
    assert(type(name) == "string", "Stages.Go takes the name of a stage")
    open()
    want(name)
end

-- After the login: shows the menu and enters the first stage.
function Stages.Begin()
    open()
    want(Stages.Names[1])
end

-- After a logout: closes the menu and leaves the stage.
function Stages.End()
    Menu:Close()
    want(nil)
end

function Stages.IsSwitching()
    return isSwitching
end

-- In a routine: waits until the stage that was asked for has been entered.
function Stages.Wait()
    Yield(function() return not isSwitching end)
end

-- The client returns to the launcher, and there is no time to finish a switch.
function Stages.Stop()
    if isSwitching then StopCoroutine(switching) end
    isSwitching = false
    Stages.End()
end

return Stages
