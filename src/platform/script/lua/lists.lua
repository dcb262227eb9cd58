-- Completes native lists and arrays. Positions count from 0. A predicate, an action or a comparison is a function or
-- a callback; a comparison gives a negative number, zero or a positive one.
local descriptor, helpers = ...
local List, metatable = descriptor.class, descriptor.metatable
local get, set, count = List.Get, List.Set, descriptor.variables.Count.get
local rawmetatable, pcall, type = debug.getmetatable, pcall, type
local methods = {}

local function refuse(member, position, expected, value)
    helpers.refuse(descriptor.name .. "." .. member, position, expected, value)
end

local readMember, writeMember = metatable.__index, metatable.__newindex

function metatable.__index(self, key)
    if type(key) == "number" then return get(self, key) end
    return readMember(self, key)
end

function metatable.__newindex(self, key, value)
    if type(key) == "number" then return set(self, key, value) end
    return writeMember(self, key, value)
end

function metatable.__len(self)
    return count(self)
end

-- The members below check self and their arguments as native members do, and word their errors the same way.
local function isCallable(value)
    if type(value) == "function" then return true end
    local valueMetatable = rawmetatable(value)
    return type(valueMetatable) == "table" and valueMetatable.__call ~= nil
end

-- The number of elements of a list that is self, or the error of a member that was called on something else.
local function countOf(member, self)
    if rawmetatable(self) ~= metatable then refuse(member, 0, "List", self) end
    local isCounted, result = pcall(count, self)
    -- As the failure of this member, such as a list whose owner has been destroyed.
    if not isCounted then helpers.fail(descriptor.name .. "." .. member, (tostring(result):gsub("^.-%.Count: ", ""))) end
    return result
end

local function checkFunction(member, position, value)
    if not isCallable(value) then refuse(member, position, "function", value) end
end

-- A plain table, counting from 1.
local function toTable(self, size)
    local elements = {}
    for i = 1, size do elements[i] = get(self, i - 1) end
    return elements
end

function methods:ToTable()
    return toTable(self, countOf("ToTable", self))
end

function methods:ForEach(action)
    local size = countOf("ForEach", self)
    checkFunction("ForEach", 1, action)
    local elements = toTable(self, size)
    for i = 1, size do action(elements[i]) end
end

local function findIndex(self, predicate)
    for i = 0, count(self) - 1 do
        if predicate(get(self, i)) then return i end
    end
    return -1
end

local function checkedFind(member, self, predicate)
    countOf(member, self)
    checkFunction(member, 1, predicate)
    return findIndex(self, predicate)
end

function methods:FindIndex(predicate)
    return checkedFind("FindIndex", self, predicate)
end

function methods:Find(predicate)
    local position = checkedFind("Find", self, predicate)
    if position >= 0 then return get(self, position) end
    return nil
end

function methods:Exists(predicate)
    return checkedFind("Exists", self, predicate) >= 0
end

local function indexOf(member, self, value)
    countOf(member, self)
    return findIndex(self, function(element) return element == value end)
end

function methods:IndexOf(value)
    return indexOf("IndexOf", self, value)
end

function methods:Contains(value)
    return indexOf("Contains", self, value) >= 0
end

function methods:Remove(value)
    local position = indexOf("Remove", self, value)
    if position >= 0 then self:RemoveAt(position) end
    return position >= 0
end

function methods:RemoveAll(predicate)
    local before = countOf("RemoveAll", self)
    checkFunction("RemoveAll", 1, predicate)
    for i = before - 1, 0, -1 do
        if predicate(get(self, i)) then self:RemoveAt(i) end
    end
    return before - count(self)
end

local function addAll(self, elements)
    for _, element in ipairs(elements) do self:Add(element) end
end

function methods:AddRange(elements)
    countOf("AddRange", self)
    if type(elements) == "table" and not rawmetatable(elements) then return addAll(self, elements) end
    if rawmetatable(elements) ~= metatable then refuse("AddRange", 1, "list", elements) end
    addAll(self, toTable(elements, countOf("AddRange", elements)))
end

function methods:Sort(comparison)
    local size = countOf("Sort", self)
    if comparison ~= nil then checkFunction("Sort", 1, comparison) end
    local elements = toTable(self, size)
    table.sort(elements, comparison and function(a, b) return comparison(a, b) < 0 end)
    self:Clear()
    addAll(self, elements)
end

function methods:Reverse()
    local size = countOf("Reverse", self)
    local elements = toTable(self, size)
    self:Clear()
    for i = size, 1, -1 do self:Add(elements[i]) end
end

local names = {}
for name, method in pairs(methods) do
    rawset(List, name, method)
    names[#names + 1] = name
end
table.sort(names)
return names
