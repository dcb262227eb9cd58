-- Library functions that call back into scripts, or resume a coroutine, grow the native stack, which Lua does not
-- count: each first checks that there is room left, so that a script that recurses through one of them ends with
-- "stack overflow" at its line, as one that recurses by itself does. Each calls the original as a tail call, so that
-- its errors still name the function and the script's line.
local helpers = ...
local checkNativeStack = helpers.checkNativeStack
local type, error = type, error

local function guard(library, name)
    local original = library[name]
    library[name] = function(...)
        checkNativeStack()
        return original(...)
    end
end

guard(string, "gsub")
for _, name in ipairs({ "sort", "foreach", "foreachi" }) do
    if table[name] then guard(table, name) end
end
guard(_G, "load")

-- A coroutine resumes another on the native stack, and each has a Lua stack of its own, so that a chain of them has no
-- end but the native one.
local create, resume, wrap = coroutine.create, coroutine.resume, coroutine.wrap

local function checkFunction(f, name)
    if type(f) ~= "function" then
        error(string.format("bad argument #1 to '%s' (function expected, got %s)", name, type(f)), 3)
    end
end

function coroutine.create(f)
    checkFunction(f, "create")
    checkNativeStack()
    return create(f)
end

function coroutine.resume(...)
    checkNativeStack()
    return resume(...)
end

function coroutine.wrap(f)
    checkFunction(f, "wrap")
    checkNativeStack()
    local resumeWrapped = wrap(f)
    return function(...)
        checkNativeStack()
        return resumeWrapped(...)
    end
end

-- A script that runs a profiler of its own takes LuaJIT's sampler from the guard, which takes it back when that stops.
local profile = require("jit.profile")
local stopProfile, guardAgain = profile.stop, helpers.guardAgain
function profile.stop()
    stopProfile()
    guardAgain()
end
