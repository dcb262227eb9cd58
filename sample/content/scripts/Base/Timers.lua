-- Delayed calls on the host's logic frames, of which there are 20 a second. The host reports each frame that was asked
-- for once, to a single callback; this module hands that on to everyone who waits for it.
local LuaHelper, GameManager = OrvoFramework.LuaHelper, OrvoFramework.GameManager

local Timers = {}

-- The calls that wait, by whether they follow the time scale and then by logic frame.
local waiting = { [false] = {}, [true] = {} }

local function onTime(frame, isScalable)
    local calls = waiting[isScalable][frame] or {}
    waiting[isScalable][frame] = nil
    for _, call in ipairs(calls) do
        if call.action then
            local succeeded, failure = xpcall(call.action, debug.traceback)
            if not succeeded then Debug.LogError(failure) end
        end
    end
end

local function schedule(register, isScalable, seconds, action)
    -- At least one frame on: the frame that is being reported cannot be asked for again.
    local frame = register(math.max(1, math.floor(seconds / GameManager.LoicFrameTime + 0.5)))
    local calls, call = waiting[isScalable], { action = action }
    calls[frame] = calls[frame] or {}
    table.insert(calls[frame], call)
    return call
end

function Timers.Start()
    LuaHelper.RegesiterTimerCallBack(onTime)
end

-- In real time. Gives what Cancel takes.
function Timers.After(seconds, action)
    return schedule(LuaHelper.RegisterNormalTimePoint, false, seconds, action)
end

-- In game time, which a battle slows down, speeds up and pauses.
function Timers.AfterGameTime(seconds, action)
    return schedule(LuaHelper.RegisterScalableTimePoint, true, seconds, action)
end

function Timers.Cancel(call)
    call.action = nil
end

function Timers.Clear()
    waiting = { [false] = {}, [true] = {} }
end

return Timers
