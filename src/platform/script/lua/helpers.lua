-- What native code does to Lua values through a protected call, because a metamethod may fail.
local helpers = ...
local globals, type, gmatch = _G, type, string.gmatch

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
        if value == globals then value = rawget(globals, name) else value = value[name] end
    end
    return value
end

function helpers.setGlobal(name, value)
    rawset(globals, name, value)
end

function helpers.collect()
    collectgarbage("collect")
end
