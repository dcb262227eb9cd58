-- Live instances of bound classes, to call members on and to pass as arguments.
local Registry = require "registry"
local Recipes = require "recipes"

local Object, GameObject = OrvoEngine.Object, OrvoEngine.GameObject

local KEPT_OF_A_CLASS = 4
local MOST_CHILDREN = 8 -- a thousand copies of a crowded object are a fair request that takes too long
local BARE_SHARE = 0.25

local Specimens = {}

local kept = {} -- lists by the path of their class
local canvas = nil

function Specimens.IsAlive(value)
    local isObject, alive = pcall(Object.IsAlive, value)
    return not isObject or alive
end

-- Remembers the instances among the results of a call.
function Specimens.Keep(...)
    for i = 1, select("#", ...) do
        local value = select(i, ...)
        local path = type(value) == "userdata" and getmetatable(value)
        while Registry.Find(path) do
            kept[path] = kept[path] or {}
            if #kept[path] < KEPT_OF_A_CLASS then table.insert(kept[path], value) end
            path = Registry.Find(path).base
        end
    end
end

-- An object with two children, on a canvas so that widgets work.
local function newObject()
    if not Object.IsAlive(canvas) then canvas = GameObject.New("Canvas"):AddComponent("Canvas").transform end
    local function add(name, parent)
        local object = GameObject.New(name)
        object:AddComponent("RectTransform")
        object.transform:SetParent(parent, false)
        return object
    end
    local object = add("Specimen", canvas)
    add("a", object.transform)
    add("Hero", object.transform)
    return object
end

local function newComponent(path)
    local object, class = newObject(), typeof(Registry.Class(path))
    return object:GetComponent(class) or object:AddComponent(class)
end

local function makeExactly(path)
    if Recipes[path] then return Recipes[path](Specimens.Of) end
    if Registry.IsA("OrvoEngine.GameObject", path) then return newObject() end
    if Registry.IsA(path, "OrvoEngine.Component") then return newComponent(path) end
    local class = Registry.Class(path)
    for _, getter in ipairs({ "GetInst", "Instance", "GetInstance", "New" }) do
        local maker = class[getter]
        if maker then return type(maker) == "function" and maker() or maker end
    end
end

-- A new instance of the class or, if it is abstract, of one that derives from it.
local function make(path)
    local succeeded, value = pcall(makeExactly, path)
    if succeeded and type(value) == "userdata" then return value end
    for _, described in ipairs(Registry.tables) do
        value = described.base == path and make(described.path)
        if value then return value end
    end
end

-- A new instance to work on. Most are set up as the sample has them, or are the client's own; some are bare.
function Specimens.Fresh(path)
    local value
    if Registry.IsA(path, "OrvoEngine.Component") and math.random() > BARE_SHARE then
        -- Earlier calls may have destroyed the template.
        local succeeded, furnished = pcall(Host.FurnishWith, path:match("[^.]*$"), math.random(1000))
        value = succeeded and furnished or Object.FindObjectOfType(typeof(Registry.Class(path)))
    end
    value = value or make(path) or Specimens.Of(path)
    Specimens.Keep(value)
    return value
end

-- One of the live instances; nil when there is no way to get one.
function Specimens.Of(path)
    if not Registry.Find(path) then return nil end
    local list = kept[path] or {}
    local isNode = path == "OrvoEngine.GameObject" or Registry.IsA(path, "OrvoEngine.Transform")
    for i = #list, 1, -1 do
        if not Specimens.IsAlive(list[i]) or (isNode and list[i].transform.childCount > MOST_CHILDREN) then
            table.remove(list, i)
        end
    end
    if #list == 0 then Specimens.Keep(make(path)) end
    list = kept[path] or list
    return #list > 0 and list[math.random(#list)] or nil
end

function Specimens.Destroyed(path)
    local value = Registry.IsA(path, "OrvoEngine.Object") and make(path) or GameObject.New()
    pcall(Object.DestroyImmediate, value)
    return value
end

return Specimens
