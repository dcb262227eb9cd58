-- What native code does to Lua values through a protected call, because a metamethod may fail.
local helpers = ...
local globals, getmetatable, type, gmatch = _G, getmetatable, type, string.gmatch

helpers.toText = tostring
helpers.require = require

function helpers.get(table, key)
    return table[key]
end

function helpers.set(table, key, value)
    table[key] = value
end

function helpers.getGlobal(path)
    local value = globals
    for name in gmatch(path, "[^.]+") do
        if type(value) ~= "table" then return nil end
        -- The globals are read raw, so that a game which forbids undeclared ones can still be asked about them.
        -- A bound class is asked without the error that a script gets for a name that it lacks.
        local metatable = getmetatable(value)
        if value == globals then
            value = rawget(globals, name)
        elseif metatable and metatable.peek then
            value = metatable.peek(name)
        else
            value = value[name]
        end
    end
    return value
end

function helpers.setGlobal(name, value)
    rawset(globals, name, value)
end

function helpers.collect()
    collectgarbage("collect")
end

-- The level of the first function on the stack that is no built-in script, nor a function that one wrote out: the
-- script that called a member.
local function callerLevel()
    local level = 3 -- above this and the function that asks
    while true do
        local info = debug.getinfo(level, "S")
        if not info or not info.source:find("^[@=]engine/") then return level - 1 end
        level = level + 1
    end
end

-- Raises as a native member does when its self (position 0) or an argument is wrong. For members written in Lua;
-- `field` names the part of a value that the argument is, if it is one.
function helpers.refuse(member, position, expected, value, field)
    local wanted = field and expected .. " expected for " .. field or expected .. " expected"
    local problem = ("(%s, got %s)"):format(wanted, helpers.describeValue(value))
    if position == 0 then error(("bad self for '%s' %s"):format(member, problem), callerLevel()) end
    error(("bad argument #%d to '%s' %s"):format(position, member, problem), callerLevel())
end

-- Raises as a native member does when its native side fails.
function helpers.fail(member, problem)
    error(member .. ": " .. problem, callerLevel())
end
