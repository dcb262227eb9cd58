-- The bound tables, as the native side describes them (platform/script/surface.h).
local Registry = { tables = {} }

local byPath = {}

function Registry.Load(surface)
    Registry.tables = surface
    for _, described in ipairs(surface) do byPath[described.path] = described end
end

function Registry.Find(path)
    return byPath[path]
end

-- The table that scripts see.
function Registry.Class(path)
    local value = _G
    for name in path:gmatch("[^.]+") do value = value[name] end
    return value
end

function Registry.IsA(path, ancestor)
    return path == ancestor or (byPath[path] ~= nil and Registry.IsA(byPath[path].base, ancestor))
end

local function invoker(class, name, access, hasSelf)
    if access == "call" then return class[name] end
    if access == "get" then return function(self) return (hasSelf and self or class)[name] end end
    if hasSelf then return function(self, value) self[name] = value end end
    return function(value) class[name] = value end
end

-- What stands for a function that is written in Lua, whose parameters nobody has described.
local UNKNOWN_FORMS = { { parameters = { { kind = "Any" }, { kind = "Any" } } } }

-- Every way into the members of a table: { path, name, access, hasSelf, parameters, invoke }.
function Registry.Entries(path)
    local entries, class = {}, Registry.Class(path)
    for _, member in ipairs(byPath[path].members) do
        if not (member.constant or member.call or member.get or member.set) then member.call = UNKNOWN_FORMS end
        for _, access in ipairs({ "get", "set", "call" }) do
            for _, form in ipairs(member[access] or {}) do
                local invoke = invoker(class, member.name, access, form.hasSelf)
                table.insert(entries, { path = path, name = member.name, access = access, hasSelf = form.hasSelf,
                                        parameters = form.parameters, invoke = invoke })
            end
        end
    end
    return entries
end

local QUERY_WORDS = { Get = true, Is = true, Find = true, Compare = true, Equals = true, Inverse = true }

-- Whether the entry, by the look of it, changes nothing.
function Registry.IsQuery(entry)
    return entry.access == "get" or (entry.access == "call" and QUERY_WORDS[entry.name:match("^%u%l+")] ~= nil)
end

-- The entries that may change an instance of the class, those of its bases included.
function Registry.InstanceEntries(path)
    local described = byPath[path]
    if described.instanceEntries then return described.instanceEntries end
    local entries = described.base and { unpack(Registry.InstanceEntries(described.base)) } or {}
    for _, entry in ipairs(Registry.Entries(path)) do
        if entry.hasSelf and not Registry.IsQuery(entry) then table.insert(entries, entry) end
    end
    described.instanceEntries = entries
    return entries
end

return Registry
