-- Completes native lists and arrays. Positions count from 0. A predicate, an action or a comparison is a function or
-- a callback; a comparison gives a negative number, zero or a positive one.
local descriptor = ...
local List, metatable = descriptor.class, descriptor.metatable
local get, set = List.Get, List.Set
local methods = {}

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
    return self.Count
end

-- A plain table, counting from 1.
function methods:ToTable()
    local elements = {}
    for i = 1, self.Count do elements[i] = get(self, i - 1) end
    return elements
end

function methods:ForEach(action)
    local count, elements = self.Count, self:ToTable()
    for i = 1, count do action(elements[i]) end
end

function methods:FindIndex(predicate)
    for i = 0, self.Count - 1 do
        if predicate(get(self, i)) then return i end
    end
    return -1
end

function methods:Find(predicate)
    local position = self:FindIndex(predicate)
    if position >= 0 then return get(self, position) end
    return nil
end

function methods:Exists(predicate)
    return self:FindIndex(predicate) >= 0
end

function methods:IndexOf(value)
    return self:FindIndex(function(element) return element == value end)
end

function methods:Contains(value)
    return self:IndexOf(value) >= 0
end

function methods:Remove(value)
    local position = self:IndexOf(value)
    if position >= 0 then self:RemoveAt(position) end
    return position >= 0
end

function methods:RemoveAll(predicate)
    local before = self.Count
    for i = before - 1, 0, -1 do
        if predicate(get(self, i)) then self:RemoveAt(i) end
    end
    return before - self.Count
end

function methods:AddRange(elements)
    for _, element in ipairs(type(elements) == "table" and elements or elements:ToTable()) do self:Add(element) end
end

function methods:Sort(comparison)
    local elements = self:ToTable()
    table.sort(elements, comparison and function(a, b) return comparison(a, b) < 0 end)
    self:Clear()
    self:AddRange(elements)
end

function methods:Reverse()
    local count, elements = self.Count, self:ToTable()
    self:Clear()
    for i = count, 1, -1 do self:Add(elements[i]) end
end

local names = {}
for name, method in pairs(methods) do
    rawset(List, name, method)
    names[#names + 1] = name
end
table.sort(names)
return names
