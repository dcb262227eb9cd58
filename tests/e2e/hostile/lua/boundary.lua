-- Calls each member with one wrong value at a time, as self and as each argument, and checks the wording of what it
-- raises: the member's name, which argument was wrong, and no Lua internals. The values are a fixed table, so that
-- every run tries the same calls.
local Registry = require "registry"
local Specimens = require "specimens"
local Values = require "values"

local Engine = OrvoEngine

local Boundary = {}

-- A math value in which a component was set by hand to a text.
local function textualMath(shape)
    local value = Engine[shape or "Vector3"].New()
    local key = next(value)
    value[key] = "x"
    return value
end

-- An instance that is not of the parameter's class, nor of one that derives from it.
local function ofAnotherClass(parameter)
    if parameter.class and Registry.IsA("OrvoEngine.GameObject", parameter.class) then
        return typeof(Engine.Transform)
    end
    return Specimens.Of("OrvoEngine.GameObject")
end

local WRONG = {
    { "nil", function() return nil end },
    { "-1", function() return -1 end },
    { "2^31", function() return 2 ^ 31 end },
    { "NaN", function() return 0 / 0 end },
    { "an empty text", function() return "" end },
    { "a format text", function() return "%s%n{0}{1}" end },
    { "a table", function() return {} end },
    { "a destroyed object", function(parameter) return Specimens.Destroyed(parameter.class or "OrvoEngine.GameObject") end },
    { "an object of another class", ofAnotherClass },
    {
        "a math value holding a text",
        function(parameter) return textualMath(parameter.kind == "Math" and parameter.text or nil) end,
    },
}

-- The first of the fair values, so that the run does not depend on a seed.
local function fair(parameter)
    if parameter.kind == "Object" or parameter.kind == "Record" then return Specimens.Of(parameter.class) end
    local values = Values.FairValues(parameter)
    return Values.Resolve(values[1])
end

local function firstLine(message)
    return (tostring(message):gsub("\nstack traceback:.*", ""))
end

-- Whether the two sides of "A expected, got B" are the same, which tells the reader nothing.
local function contradicts(message)
    for expected, given in message:gmatch("%(([^()]*) expected, got ([^()]*)%)") do
        if expected == given then return true end
    end
    local forms, given = message:match(": (%(.*%)) expected, got (%b())")
    if forms then
        for form in (forms .. " or "):gmatch("(%b()) or ") do
            if form == given then return true end
        end
    end
    return false
end

-- Members written in Lua have no described forms; their first argument is self, or the first of a constructor's.
local function isUndescribed(entry)
    return entry.parameters[1].kind == "Any" and not entry.hasSelf
end

-- A bound class raises for a name that it lacks, as it would for a script's typo.
local function memberOf(class, name)
    local found, value = pcall(function() return class[name] end)
    return found and value or nil
end

local function ownInstance(path, self)
    local class = Registry.Class(path)
    if memberOf(class, "New") and memberOf(class, "Get") then return class.New(1, 1, 1, 1) end
    return Specimens.IsAlive(self) and self or Specimens.Of(path)
end

-- What is wrong with the error of a call whose argument at `place` (1 is self, if there is one) was the wrong value.
local function problemOf(entry, place, message)
    local class = entry.path:match("[^.]*$")
    local member = (class == "" or entry.path == "_G") and entry.name or class .. "." .. entry.name
    local isSelf = entry.hasSelf and place == 1
    if message:find("on the direct route cannot call into scripts", 1, true) then
        return "reaches scripts from the direct route"
    end
    if message:find("attempt to ", 1, true) or message:find("engine/", 1, true) then return "shows Lua's internals" end
    if not message:find(member, 1, true) and not (isSelf and message:find("." .. entry.name, 1, true)) then
        return "does not name " .. member
    end
    if contradicts(message) then return "contradicts itself" end
    -- Choosing among overloads lists all the arguments.
    if not message:find("expected, got", 1, true) or message:find("%) expected, got %(") then return nil end
    -- A native side that reads an untyped value names the argument too.
    local body = message:gsub("^[^:]*:%d+: ", "")
    if not body:find("^bad ") then return "does not say which argument was wrong" end
    local position = entry.hasSelf and place - 1 or place
    local named = message:match("bad argument #(%d+) to")
    if message:find("bad self for", 1, true) then
        -- A class whose instances the run cannot make has no fair self.
        if not isSelf then return nil end
        named = 0
    end
    if message:find("bad value for", 1, true) then named = position end
    if tonumber(named) == position or (isUndescribed(entry) and tonumber(named) == position - 1) then return nil end
    return "names the wrong argument"
end

-- Instances, as self, that the wrong values stand in for. Values that are no userdata cannot reach an instance's
-- property at all: indexing them is the language's own error.
local function reaches(entry, place, value)
    return not (entry.hasSelf and place == 1 and entry.access ~= "call" and type(value) ~= "userdata")
end

-- A member marked for the direct route whose native side reaches scripts raises there, even with fair arguments.
local function tryFair(entry, self, report)
    local arguments = {}
    for place, parameter in ipairs(entry.parameters) do
        local isSelf = (entry.hasSelf or isUndescribed(entry)) and place == 1
        arguments[place] = isSelf and ownInstance(entry.path, self) or fair(parameter)
    end
    local label = ("%s %s.%s with fair values"):format(entry.access, entry.path, entry.name)
    Host.Attempt(label)
    local succeeded, message = pcall(entry.invoke, unpack(arguments, 1, #entry.parameters))
    local text = firstLine(message)
    if not succeeded and text:find("on the direct route cannot call into scripts", 1, true) then
        report(label .. " reaches scripts from the direct route: " .. text)
    end
    if entry.access ~= "get" then coroutine.yield(true) end
end

local function tryEach(entry, self, report)
    local hasNoSelf = entry.hasSelf and not Specimens.IsAlive(self) and not Specimens.Of(entry.path)
    -- Without an instance, only the wrong values as self are tried, and on a property not even those.
    if hasNoSelf and entry.access ~= "call" then return end
    for place, parameter in ipairs(entry.parameters) do
        if hasNoSelf and place > 1 then break end
        for _, wrong in ipairs(WRONG) do
            local description, make = wrong[1], wrong[2]
            local isMade, value = pcall(make, parameter)
            if isMade and reaches(entry, place, value) then
                local arguments = {}
                for other, otherParameter in ipairs(entry.parameters) do
                    if other == place then
                        arguments[other] = value
                    elseif entry.hasSelf and other == 1 then
                        arguments[other] = Specimens.IsAlive(self) and self or Specimens.Of(entry.path)
                    elseif isUndescribed(entry) and other == 1 then
                        arguments[other] = ownInstance(entry.path, self)
                    else
                        arguments[other] = fair(otherParameter)
                    end
                end
                local label = ("%s %s.%s with %s in place %d"):format(entry.access, entry.path, entry.name, description,
                    place)
                Host.Attempt(label)
                local succeeded, message = pcall(entry.invoke, unpack(arguments, 1, #entry.parameters))
                if not succeeded then
                    local text = firstLine(message)
                    local problem = problemOf(entry, place, text)
                    if problem then report(label .. " " .. problem .. ": " .. text) end
                elseif entry.access ~= "get" then
                    coroutine.yield(true)
                end
            end
        end
    end
end

-- Every entry of one table.
function Boundary.Table(path, report)
    math.randomseed(1)
    local self = Registry.Find(path).kind ~= "library" and Specimens.Fresh(path) or nil
    for _, entry in ipairs(Registry.Entries(path)) do
        local isReachable = not entry.hasSelf or Specimens.IsAlive(self) or Specimens.Of(entry.path)
        if isReachable then tryFair(entry, self, report) end
        tryEach(entry, self, report)
        if self and not Specimens.IsAlive(self) then self = Specimens.Of(path) end
    end
    collectgarbage()
end

return Boundary
