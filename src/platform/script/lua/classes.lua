-- The Lua side of bound tables. Each has a descriptor:
--   name, path   as it was declared
--   class        the table that scripts see, which holds the functions and nested tables
--   variables    by name: { get =, set =, isStatic = }
--   base         the descriptor of the base class
--   metatable    of the instances, for a class
-- Member look-ups are written in Lua, since the compiler can then fold them into the calling script.
local helpers, boxes = ...
local globals, error, rawget, rawset, setmetatable, tostring, type = _G, error, rawget, rawset, setmetatable, tostring, type

local SCRIPT_LEVEL = 3 -- above fail() and the metamethod

local function fail(descriptor, key, problem)
    error(descriptor.name .. "." .. tostring(key) .. " " .. problem, SCRIPT_LEVEL)
end

-- Gives a function or a nested table, or else a variable. The nearest class wins, and constructors are not inherited.
local function find(descriptor, key)
    local value, variable = rawget(descriptor.class, key), descriptor.variables[key]
    if value ~= nil or variable or key == "New" or not descriptor.base then return value, variable end
    return find(descriptor.base, key)
end

local function classMetatable(descriptor)
    local metatable = { classPath = descriptor.path }

    -- What the class holds under the key, or nil: for native code that asks whether a script defined something.
    function metatable.peek(key)
        local value, variable = find(descriptor, key)
        if not variable or not variable.isStatic or not variable.get then return value end
        return variable.get()
    end

    -- A name that the class lacks is a mistake of the script, as it is for an instance; what a script stores in the
    -- class it reads back.
    function metatable.__index(_, key)
        local value, variable = find(descriptor, key)
        if value == nil and not variable then fail(descriptor, key, "does not exist") end
        if not variable or not variable.isStatic then return value end
        if not variable.get then fail(descriptor, key, "is write-only") end
        return variable.get()
    end

    function metatable.__newindex(class, key, value)
        local _, variable = find(descriptor, key)
        if not variable then return rawset(class, key, value) end
        if not variable.isStatic then fail(descriptor, key, "belongs to the instances") end
        if not variable.set then fail(descriptor, key, "is read-only") end
        return variable.set(value)
    end

    return metatable
end

local function instanceReader(descriptor)
    local methods, getters = {}, {} -- what has been found before

    return function(self, key)
        local method = methods[key]
        if method then return method end
        local getter = getters[key]
        if getter then
            -- Not a tail call: the compiler cannot return from a function of varying arguments, as getters on the
            -- direct route are, to a frame below the one that its trace started in. Errors leave this frame out.
            local value = getter(self)
            return value
        end

        local value, variable = find(descriptor, key)
        if variable then
            if not variable.get then fail(descriptor, key, "is write-only") end
            getters[key] = variable.get
            local value = variable.get(self) -- not a tail call, as above
            return value
        end
        if value ~= nil then
            if type(value) == "function" then methods[key] = value end
            return value
        end
        if type(self) == "table" then return nil end
        if not boxes.refresh(self) then fail(descriptor, key, "does not exist") end
        return self[key]
    end
end

local function instanceWriter(descriptor)
    local setters = {}

    return function(self, key, value)
        local setter = setters[key]
        if setter then
            setter(self, value) -- not a tail call, as for a getter
            return
        end

        local _, variable = find(descriptor, key)
        if not variable then
            if not boxes.refresh(self) then fail(descriptor, key, "does not exist or cannot be assigned") end
            self[key] = value
            return
        end
        if not variable.set then fail(descriptor, key, "is read-only") end
        if variable.isStatic then return variable.set(value) end
        setters[key] = variable.set
        variable.set(self, value) -- not a tail call, as above
        return
    end
end

local function boxMetatable(descriptor)
    rawset(descriptor.class, "__tostring", boxes.toText)
    rawset(descriptor.class, "__eq", boxes.compare)
    return { __gc = boxes.release, __eq = boxes.compare, __tostring = boxes.toText, __metatable = descriptor.path }
end

function helpers.describe(path, base, isClass, valueMetatable)
    local descriptor = { path = path, name = path:match("[^.]*$"), base = base, variables = {}, class = globals }
    if path ~= "" then descriptor.class = setmetatable({}, classMetatable(descriptor)) end
    if isClass then
        descriptor.metatable = valueMetatable or boxMetatable(descriptor)
        descriptor.metatable.__index = instanceReader(descriptor)
        descriptor.metatable.__newindex = instanceWriter(descriptor)
    end
    return descriptor
end

-- Returns false when something that is no table is in the way.
function helpers.place(descriptor, path)
    local parent, lastName = nil, nil
    local current = globals
    for name in path:gmatch("[^.]+") do
        if rawget(current, name) == nil then rawset(current, name, {}) end
        parent, lastName, current = current, name, rawget(current, name)
        if type(current) ~= "table" then return false end
    end
    if current == descriptor.class then return true end
    -- The tables that are nested in this one may have come first.
    for key, value in pairs(current) do rawset(descriptor.class, key, value) end
    rawset(parent, lastName, descriptor.class)
    return true
end

function helpers.addFunction(descriptor, name, native)
    rawset(descriptor.class, name, native)
    if descriptor.metatable and name:sub(1, 2) == "__" then descriptor.metatable[name] = native end
end

function helpers.addVariable(descriptor, name, get, set, isStatic)
    descriptor.variables[name] = { get = get, set = set, isStatic = isStatic }
end

-- Setters of math values take the components as numbers, read here where the compiler folds the look-ups into the
-- script, in place of one native look-up through the stack for each. Each accepts what the native side would: numbers
-- under the keys, where the keys with a default may be left out. Anything else goes the general way, which also words
-- the errors.
local spreadShapes = {
    Vector2 = { keys = { "x", "y" }, defaults = {} },
    Vector3 = { keys = { "x", "y", "z" }, defaults = { z = 0 } },
    Vector4 = { keys = { "x", "y", "z", "w" }, defaults = { z = 0, w = 0 } },
    Quaternion = { keys = { "x", "y", "z", "w" }, defaults = {} },
    Color = { keys = { "r", "g", "b", "a" }, defaults = { a = 1 } },
    Rect = { keys = { "x", "y", "width", "height" }, defaults = {} },
}

-- A shape's setter is written out as straight code with a local for each key, so that the compiler traces it as it
-- would one written by hand; a loop over the keys would stay a loop. The chunk takes the general setter and the one
-- of numbers, and gives the setter of the property.
local function writeSpreadSetter(shape)
    local names, reads, checks, defaults = {}, {}, {}, {}
    for i, key in ipairs(shape.keys) do
        names[i] = "c" .. i
        reads[i] = ("rawget(value, %q)"):format(key)
        checks[i] = ("type(c%d) == 'number'"):format(i)
        local default = shape.defaults[key]
        if default then defaults[#defaults + 1] = ("if c%d == nil then c%d = %s end"):format(i, i, default) end
    end
    local components = table.concat(names, ", ")
    local source = table.concat({
        "local set, spread = ...",
        "return function(self, value)",
        "    if type(value) == 'table' then",
        "        local " .. components .. " = " .. table.concat(reads, ", "),
        "        " .. table.concat(defaults, " "),
        "        if " .. table.concat(checks, " and ") .. " then return spread(self, " .. components .. ") end",
        "    end",
        "    return set(self, value)",
        "end",
    }, "\n")
    return assert(loadstring(source, "=math setter"))
end

helpers.spreadShapes = spreadShapes

local spreadSetterMakers = {}
for name, shape in pairs(spreadShapes) do spreadSetterMakers[name] = writeSpreadSetter(shape) end

function helpers.spreadSetter(shape, set, spread)
    return spreadSetterMakers[shape](set, spread)
end

function helpers.addConstant(descriptor, name, value)
    helpers.addVariable(descriptor, name, function() return value end, nil, true)
end
