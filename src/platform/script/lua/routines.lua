-- Script routines: Lua coroutines that wait for the engine. The waits work in any coroutine.
local runner = ...
local Waits, logError, traceback = Runtime.Waits, Debug.LogError, debug.traceback

-- An error that is no text, such as `error({ code = 1 })`, gets a trace too, so that the log can tell its place.
local function trace(failure)
    local text = traceback(type(failure) == "string" and failure or tostring(failure), 2)
    return text -- not as a tail call, which would take the place of this function's frame and lose the fault's
end

local stopped = setmetatable({}, { __mode = "k" })

local function isOver(routine)
    return stopped[routine] or coroutine.status(routine) == "dead"
end

local function resume(routine, ...)
    if isOver(routine) then return end
    local succeeded, failure = coroutine.resume(routine, ...)
    if not succeeded then logError(debug.traceback(routine, tostring(failure))) end
end

local function wait(schedule, ...)
    local routine = coroutine.running()
    if not routine then error("only a coroutine can wait; start one with StartCoroutine", 2) end
    schedule(runner, function() resume(routine) end, ...)
    coroutine.yield()
end

-- The trace is taken inside the routine, at the fault: that of a dead coroutine lacks the line of its last frame.
local function run(body, ...)
    local succeeded, failure = xpcall(body, trace, ...)
    if not succeeded then logError(failure) end
end

-- Runs `body` at once, up to its first wait, and returns the coroutine.
function StartCoroutine(body, ...)
    local routine = coroutine.create(run)
    resume(routine, body, ...)
    return routine
end

-- A routine that stops itself runs on to its next wait.
function StopCoroutine(routine)
    if routine then stopped[routine] = true end
end

function WaitForSeconds(seconds)
    return wait(Waits.Seconds, seconds)
end

function WaitForFixedUpdate()
    return wait(Waits.FixedUpdate)
end

function WaitForEndOfFrame()
    return wait(Waits.EndOfFrame)
end

local isDoneByKind = {
    ["function"] = function(condition) return condition() end,
    thread = isOver,
    userdata = function(operation) return operation.isDone end,
    table = function(operation) return operation.isDone end,
}

-- Waits until a function returns true, a coroutine has ended or an operation `isDone`; otherwise for one frame.
function Yield(awaited)
    local isDone = isDoneByKind[type(awaited)]
    if not isDone then return wait(Waits.NextFrame) end
    while not isDone(awaited) do wait(Waits.NextFrame) end
end
