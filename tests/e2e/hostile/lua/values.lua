-- The arguments of hostile calls, by the kind of parameter. A value that is a function stands for what it returns.
local Specimens = require "specimens"

local Engine = OrvoEngine
local NAN, INFINITY = 0 / 0, math.huge

local Values = {}

-- What a callback does to the call that it was given to; the assault replaces them for each call.
Values.Meddling = { destroy = function() end, reenter = function() end }

local function none() return nil end
local function constant(value) return function() return value end end
local function pick(list) return list[math.random(#list)] end

Values.Pick = pick

local function cyclic()
    local loop = {}
    loop[1], loop.self = loop, loop
    return loop
end

local NUMBERS = { 0, -1, 1e-30, 1e9, 3e38, -3e38, INFINITY, -INFINITY, NAN }
local CALLBACKS = {
    none,
    constant(function() error("hostile") end),
    constant(function() return {} end),
    constant(function() Values.Meddling.reenter() end),
    constant(function() Values.Meddling.destroy() end),
}
local TEXTS = {
    "", "../x", "a/", "{0}{1}{%s%n", "\0", "\255\192\237\160\128", "😀中", ("long "):rep(600), "-1", "99999999999999999999",
    "[[1]]", "<b><size=1e9>", "http://192.0.2.1/", "UI_Menu_Panel",
}

-- Most of its components are `number`.
local function mathValue(shape, number)
    local counts, components = { Vector2 = 2, Vector3 = 3 }, {}
    for i = 1, counts[shape] or 4 do components[i] = pick({ number, number, number, 0, -3 }) end
    return Engine[shape].New(unpack(components))
end

-- For each kind, `fair` lists values that a real script might pass, and `hostile` the others.
local kinds = {
    Boolean = { fair = { true, false }, hostile = { true, false } },
    Number = { fair = { 0.01, 0.5, 1, 20 }, hostile = NUMBERS },
    Integer = { fair = { 0, 1, 1, 2, 3 }, hostile = { 0, -1, 7, 33, 1000, 2 ^ 31 - 1, -2 ^ 31 } },
    Integer64 = { fair = { 0, 1, 2 }, hostile = { -1, 2 ^ 40, "9223372036854775807", "-9223372036854775808" } },
    Character = { fair = { "a" }, hostile = { 0, 0xD800, 0xFFFF } },
    String = { fair = { "a", "Hero", "1" }, hostile = TEXTS },
    Function = { fair = { constant(function() return true end) }, hostile = CALLBACKS },
    Table = { fair = { {}, { 1, 2, 3 } }, hostile = { none, cyclic, { "a", {}, NAN }, { a = 1, [-1] = true } } },
    Type = { fair = { "Transform", "Image" }, hostile = { "Component", "Canvas", constant(typeof(Engine.Vector3)) } },
    Any = { fair = { 1, "a", {} }, hostile = { none, cyclic, NAN, 1e300, -1, "", true, Specimens.Destroyed } },
}
kinds.Callback, kinds.Rest = kinds.Function, kinds.Any

local function mathValues(parameter)
    local function each(numbers)
        local values = {}
        for i, number in ipairs(numbers) do values[i] = function() return mathValue(parameter.text, number) end end
        return values
    end
    return { fair = each(kinds.Number.fair), hostile = each(NUMBERS) }
end

local function instances(parameter)
    local function live() return Specimens.Of(parameter.class) end
    local function destroyed() return Specimens.Destroyed(parameter.class) end
    return { fair = { live }, hostile = { none, destroyed } }
end

local function lists(parameter)
    local function of(length, element)
        return function()
            local list = {}
            for i = 1, length do list[i] = element(parameter.element) end
            return list
        end
    end
    return {
        fair = { of(3, Values.Fair), of(6, Values.Fair) },
        hostile = { none, of(1, Values.Fair), of(2, Values.Hostile), of(6, Values.Hostile) },
    }
end

local makers = { Math = mathValues, Object = instances, Record = instances, List = lists }

local function valuesOf(parameter)
    parameter.values = parameter.values or kinds[parameter.kind] or makers[parameter.kind](parameter)
    return parameter.values
end

function Values.Resolve(value)
    if type(value) == "function" then return value() end
    return value
end

function Values.Fair(parameter)
    return Values.Resolve(pick(valuesOf(parameter).fair))
end

-- The values that a real script might pass, each to be resolved.
function Values.FairValues(parameter)
    return valuesOf(parameter).fair
end

function Values.Hostile(parameter)
    return Values.Resolve(pick(valuesOf(parameter).hostile))
end

-- The hostile values, then nil and one of another type; each is to be resolved.
function Values.AllHostile(parameter)
    local all = { unpack(valuesOf(parameter).hostile) }
    table.insert(all, none)
    table.insert(all, pick({ true, 1.5, "x", {}, CALLBACKS[2], io.stdout, Specimens.Destroyed }))
    return all
end

function Values.Describe(value)
    if type(value) == "string" then return ("%q"):format(value:sub(1, 30)) end
    if type(value) ~= "table" or getmetatable(value) then return tostring(value) end
    return ("{%d elements}"):format(#value)
end

return Values
