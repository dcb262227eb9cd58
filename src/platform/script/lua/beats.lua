-- The events that fire every frame. A listener gets its self, if it has one, and then the scaled and the unscaled
-- frame time. One added during a beat waits for the next, one removed is not called any more, and a failure is logged.
local logError, traceback = Debug.LogError, debug.traceback

-- An error that is no text, such as `error({ code = 1 })`, gets a trace too, so that the log can tell its place.
local function trace(failure)
    local text = traceback(type(failure) == "string" and failure or tostring(failure), 2)
    return text -- not as a tail call, which would take the place of this function's frame and lose the fault's
end

local Beat = {}
Beat.__index = Beat

-- The list is replaced on every change, so that a running beat walks a snapshot.
local function keepOnly(beat, shouldStay)
    local listeners = {}
    for _, listener in ipairs(beat.listeners) do
        listener.isRemoved = not shouldStay(listener)
        if not listener.isRemoved then listeners[#listeners + 1] = listener end
    end
    beat.listeners = listeners
end

-- Adding a function and self that listen already moves them to the end.
function Beat:Add(func, owner)
    if type(func) ~= "function" then error("function expected, got " .. type(func), 2) end
    self:Remove(func, owner)
    table.insert(self.listeners, { func = func, owner = owner })
end

function Beat:Remove(func, owner)
    keepOnly(self, function(listener) return listener.func ~= func or listener.owner ~= owner end)
end

function Beat:Clear()
    keepOnly(self, function() return false end)
end

function Beat:Count()
    return #self.listeners
end

local function notify(listener, ...)
    if listener.owner == nil then return listener.func(...) end
    return listener.func(listener.owner, ...)
end

function Beat:Fire(...)
    for _, listener in ipairs(self.listeners) do
        if not listener.isRemoved then
            local succeeded, failure = xpcall(notify, trace, listener, ...)
            if not succeeded then logError(failure) end
        end
    end
end

for _, name in ipairs { "UpdateBeat", "LateUpdateBeat", "FixedUpdateBeat" } do
    _G[name] = setmetatable({ listeners = {} }, Beat)
end
