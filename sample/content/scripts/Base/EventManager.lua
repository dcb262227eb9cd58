-- Named events. The host raises its own through OnGlobalEvent, and scripts raise theirs through Fire.

-- PreLoad has required this file before the host runs it, and the listeners added since then must stay.
if EventManager then return end

EventManager = {}

-- By event name. A list is replaced on every change, so that a listener may add and remove others.
local listeners = {}

function EventManager.AddListener(name, listener)
    local list = { unpack(listeners[name] or {}) }
    table.insert(list, listener)
    listeners[name] = list
end

function EventManager.RemoveListener(name, listener)
    local list = {}
    for _, other in ipairs(listeners[name] or {}) do
        if other ~= listener then table.insert(list, other) end
    end
    listeners[name] = list
end

-- A listener that fails is logged, and the others still hear the event.
function EventManager.Fire(name, ...)
    for _, listener in ipairs(listeners[name] or {}) do
        local succeeded, failure = xpcall(listener, debug.traceback, ...)
        if not succeeded then Debug.LogError(failure) end
    end
end

EventManager.OnGlobalEvent = EventManager.Fire

function EventManager.Clear()
    listeners = {}
end
