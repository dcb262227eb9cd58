-- Completes a math value class with what scripts do most: making values and computing with them. These are written in
-- Lua so that the compiler can inline them. A value is a table of its components.
local descriptor, helpers = ...
local class, metatable = descriptor.class, descriptor.metatable
local name, rawget, setmetatable, type = descriptor.name, rawget, setmetatable, type

local function new4(x, y, z, w)
    return setmetatable({ x = x or 0, y = y or 0, z = z or 0, w = w or 0 }, metatable)
end

local function components4(v)
    return v.x, v.y, v.z or 0, v.w or 0
end

local forms = {
    Vector2 = {
        keys = { "x", "y" },
        new = function(x, y) return setmetatable({ x = x or 0, y = y or 0 }, metatable) end,
        components = function(v) return v.x, v.y end,
        isLinear = true,
    },
    Vector3 = {
        keys = { "x", "y", "z" },
        new = function(x, y, z) return setmetatable({ x = x or 0, y = y or 0, z = z or 0 }, metatable) end,
        components = function(v) return v.x, v.y, v.z or 0 end,
        isLinear = true,
    },
    Vector4 = { keys = { "x", "y", "z", "w" }, new = new4, components = components4, isLinear = true },
    Quaternion = { keys = { "x", "y", "z", "w" }, new = new4, components = components4 },
    Color = {
        keys = { "r", "g", "b", "a" },
        new = function(r, g, b, a)
            return setmetatable({ r = r or 0, g = g or 0, b = b or 0, a = a or 1 }, metatable)
        end,
        components = function(c) return c.r, c.g, c.b, c.a end,
        isLinear = true,
    },
    Rect = {
        keys = { "x", "y", "width", "height" },
        new = function(x, y, width, height)
            return setmetatable({ x = x or 0, y = y or 0, width = width or 0, height = height or 0 }, metatable)
        end,
        components = function(r) return r.x, r.y, r.width, r.height end,
    },
}
local form = forms[descriptor.name]
local keys, make, components = form.keys, form.new, form.components
-- The components that a value may leave out, as the native side reads it.
local REQUIRED = { Vector2 = 2, Vector3 = 2, Vector4 = 2, Quaternion = 4, Color = 3, Rect = 4 }
local required = REQUIRED[descriptor.name]

local function isComponent(number)
    return number == nil or type(number) == "number"
end

-- Raises for the first component given as something else than a number; `offset` is the position before the first.
local function refuseComponents(member, offset, ...)
    for i, key in ipairs(keys) do
        local number = select(i, ...)
        if not isComponent(number) then
            helpers.refuse(name .. "." .. member, offset + i, "number", number, key)
        end
    end
end

-- The constructor is written out as straight code, with the checks and the table in one function, so that the
-- compiler traces it as one written by hand: a call of a helper would add frames that a trace may have to return
-- through.
local function writeNew()
    local names, checks, fields = {}, {}, {}
    for i, key in ipairs(keys) do
        names[i] = "a" .. i
        checks[i] = ("(a%d ~= nil and type(a%d) ~= 'number')"):format(i, i)
        fields[i] = ("%s = a%d or %s"):format(key, i, key == "a" and 1 or 0)
    end
    local source = table.concat({
        "local metatable, refuse, setmetatable, type = ...",
        "return function(" .. table.concat(names, ", ") .. ")",
        "    if " .. table.concat(checks, " or ") .. " then refuse('New', 0, " .. table.concat(names, ", ") .. ") end",
        "    return setmetatable({ " .. table.concat(fields, ", ") .. " }, metatable)",
        "end",
    }, "\n")
    return assert(loadstring(source, "=engine/" .. name .. ".New"))(metatable, refuseComponents, setmetatable, type)
end

local new = writeNew()

local function checkComponents(member, offset, a, b, c, d)
    if not (isComponent(a) and isComponent(b) and isComponent(c) and isComponent(d)) then
        refuseComponents(member, offset, a, b, c, d)
    end
end

-- Whether the value reads as one of this class, as the native side would read it.
local function isReadable(value)
    if type(value) ~= "table" then return false end
    for i, key in ipairs(keys) do
        local number = rawget(value, key)
        if type(number) ~= "number" and (number ~= nil or i <= required) then return false end
    end
    return true
end

local function checkSelf(member, value)
    if not isReadable(value) then helpers.refuse(name .. "." .. member, 0, name, value) end
end

-- Native values are single-precision, so a value that went there and back must still equal itself.
local TOLERANCE = 1e-5

local function isNear(a, b)
    return a == b or math.abs(a - b) <= TOLERANCE * math.max(1, math.abs(a) / 10)
end

-- Four components of a value, or one number four times.
local function spread(operand)
    if type(operand) == "number" then return operand, operand, operand, operand end
    local a, b, c, d = components(operand)
    return a, b, c or 0, d or 0
end

local function componentwise(operation)
    return function(left, right)
        local a1, b1, c1, d1 = spread(left)
        local a2, b2, c2, d2 = spread(right)
        return make(operation(a1, a2), operation(b1, b2), operation(c1, c2), operation(d1, d2))
    end
end

if form.isLinear then
    metatable.__add = componentwise(function(a, b) return a + b end)
    metatable.__sub = componentwise(function(a, b) return a - b end)
    metatable.__mul = componentwise(function(a, b) return a * b end)
    metatable.__div = componentwise(function(a, b) return a / b end)
    metatable.__unm = function(value) return 0 - value end
end

function metatable.__eq(left, right)
    local a1, b1, c1, d1 = spread(left)
    local a2, b2, c2, d2 = spread(right)
    return isNear(a1, a2) and isNear(b1, b2) and isNear(c1, c2) and isNear(d1, d2)
end

function metatable.__tostring(value)
    local texts = { components(value) }
    for i, number in ipairs(texts) do
        texts[i] = type(number) == "number" and string.format("%.6g", number) or tostring(number)
    end
    return "(" .. table.concat(texts, ", ") .. ")"
end

rawset(class, "New", new)
rawset(class, "Get", function(value)
    checkSelf("Get", value)
    return components(value)
end)
rawset(class, "Clone", function(value)
    checkSelf("Clone", value)
    return make(components(value))
end)
rawset(class, "Set", function(value, a, b, c, d)
    if type(value) ~= "table" then helpers.refuse(name .. ".Set", 0, name, value) end
    checkComponents("Set", 0, a, b, c, d)
    for key, number in pairs(make(a, b, c, d)) do rawset(value, key, number) end
end)
return { "New", "Get", "Clone", "Set" }
