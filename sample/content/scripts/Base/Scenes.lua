-- Scenes by name, over the scheduler's numbered aliases. A stage's Enter calls Scenes.Show("Town").
require "Panels.Loading"

local Scheduler = SceneSchedulerNative
local Scenes = {}

local PREPARING_SHARE = 0.4  -- of the loading bar

local aliases = {}
local aliasCount = 0
local shown = nil

local function aliasOf(name)
    if not aliases[name] then
        aliasCount = aliasCount + 1
        aliases[name] = aliasCount
        Scheduler.AddScene(aliasCount, name)
    end
    return aliases[name]
end

local function waitUntilIdle()
    if Scheduler.IsBusy() then Yield(function() return not Scheduler.IsBusy() end) end
end

-- The scheduler hides only the scenes that it has loaded itself, and the login's is not among them.
local function dropLoginBackdrop()
    local backdrop = GameObject.Find("/LoginBackdrop")
    if backdrop then Object.Destroy(backdrop) end
end

-- In a routine: shows the scene in place of the last one, and waits until it is there. `isReady` is optional; the
-- loading screen stays up until it returns true. A scene that does not load raises an error at the caller's line,
-- such as "there is no scene Gardn", and the last scene stays.
function Scenes.Show(name, isReady)
    waitUntilIdle()
    if name == shown then return end
    Scheduler.Goto(aliasOf(name), nil, nil, isReady, isReady and PREPARING_SHARE or 0)
    waitUntilIdle()
    local failure = Scheduler.GetFailure()
    if failure then error(failure, 2) end
    shown = name
    dropLoginBackdrop()
    DynamicResolution.Inst:SceneChange()
end

function Scenes.Start()
    if not DynamicResolution.Inst then GameObject.New("DynamicResolution"):AddComponent(typeof(DynamicResolution)) end
end

-- Unloads every scene.
function Scenes.Stop()
    BubbleInfo.ReleaseAllSubNode()  -- the bubbles keep their templates, which go with the bundles
    if aliasCount > 0 then Scheduler.ClearScene() end
    aliases, aliasCount, shown = {}, 0, nil
end

return Scenes
