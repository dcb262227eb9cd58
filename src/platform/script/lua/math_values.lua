-- Completes a math value class with what scripts do most: making values and computing with them. These are written in
-- Lua so that the compiler can inline them. A value is a table of its components.
local descriptor = ...
local class, metatable = descriptor.class, descriptor.metatable
local setmetatable, type = setmetatable, type

local function new4(x, y, z, w)
    return setmetatable({ x = x or 0, y = y or 0, z = z or 0, w = w or 0 }, metatable)
end

local function components4(v)
    return v.x, v.y, v.z or 0, v.w or 0
end

local forms = {
    Vector2 = {
        new = function(x, y) return setmetatable({ x = x or 0, y = y or 0 }, metatable) end,
        components = function(v) return v.x, v.y end,
        isLinear = true,
    },
    Vector3 = {
        new = function(x, y, z) return setmetatable({ x = x or 0, y = y or 0, z = z or 0 }, metatable) end,
        components = function(v) return v.x, v.y, v.z or 0 end,
        isLinear = true,
    },
    Vector4 = { new = new4, components = components4, isLinear = true },
    Quaternion = { new = new4, components = components4 },
    Color = {
        new = function(r, g, b, a)
            return setmetatable({ r = r or 0, g = g or 0, b = b or 0, a = a or 1 }, metatable)
        end,
        components = function(c) return c.r, c.g, c.b, c.a end,
        isLinear = true,
    },
    Rect = {
        new = function(x, y, width, height)
            return setmetatable({ x = x or 0, y = y or 0, width = width or 0, height = height or 0 }, metatable)
        end,
        components = function(r) return r.x, r.y, r.width, r.height end,
    },
}
local form = forms[descriptor.name]
local new, components = form.new, form.components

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
        return new(operation(a1, a2), operation(b1, b2), operation(c1, c2), operation(d1, d2))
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
    for i, number in ipairs(texts) do texts[i] = string.format("%.6g", number) end
    return "(" .. table.concat(texts, ", ") .. ")"
end

rawset(class, "New", new)
rawset(class, "Get", components)
rawset(class, "Clone", function(value) return new(components(value)) end)
rawset(class, "Set", function(value, ...)
    for key, number in pairs(new(...)) do rawset(value, key, number) end
end)
return { "New", "Get", "Clone", "Set" }
