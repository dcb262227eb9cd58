-- The game as the host sees it: it is told when it may begin and when it must let go.

Game = {}

-- The modules that make up the game, in the order they start. Each may have Start() and Stop().
local FEATURES = {
    "Base.Audio",
    "Story.DialogueCtrl",
    "Base.Scenes",
    "Base.Stages",
    "Login.Flow",
}

local running = {}

-- The bundles are loaded and the managers are there.
function Game.OnInitOK()
    Timers.Start()
    for _, name in ipairs(FEATURES) do
        local feature = require(name)
        table.insert(running, feature)
        if feature.Start then feature.Start() end
    end
    Debug.Log("The sample game has started")
end

-- The client returns to the launcher, and will close this Lua machine in a few frames.
function Game.Clear()
    while #running > 0 do
        local feature = table.remove(running)
        if feature.Stop then feature.Stop() end
    end
    Timers.Clear()
    EventManager.Clear()
end
