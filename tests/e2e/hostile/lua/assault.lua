-- Makes hostile calls. Errors are fine; the native side watches for crashes and hangs.
local Boundary = require "boundary"
local Registry = require "registry"
local Specimens = require "specimens"
local Values = require "values"

local Object, pick = OrvoEngine.Object, Values.Pick

local EPISODES = 2
local CALLS_PER_ENTRY = 3
local DISTURBANCES_PER_EPISODE = 20
local DISTURBANCES_PER_STAGE = 300
local CALLS_PER_TOUCH = 15
local CALLS_PER_PICTURE = 50
local HOSTILE_SHARE = 0.3
local SETTLING_FRAMES = 30

local function step(frames)
    for _ = 1, frames do coroutine.yield(true) end
end

local function describe(entry, arguments)
    local texts = {}
    for i = 1, #entry.parameters do texts[i] = select(2, pcall(Values.Describe, arguments[i])) end
    return ("%s %s.%s(%s)"):format(entry.access, entry.path, entry.name, table.concat(texts, ", "))
end

-- `choose(parameter, place)` gives the arguments. A frame follows whatever may have changed something.
local function attempt(entry, choose)
    local arguments = {}
    for place, parameter in ipairs(entry.parameters) do arguments[place] = choose(parameter, place) end
    local function call() return entry.invoke(unpack(arguments, 1, #entry.parameters)) end

    local mayReenter = true
    function Values.Meddling.reenter()
        if not mayReenter then return end
        mayReenter = false
        call()
    end
    function Values.Meddling.destroy()
        Object.DestroyImmediate(arguments[1].gameObject)
    end

    Host.Attempt(describe(entry, arguments))
    local succeeded, result = pcall(call)
    if not succeeded then return end
    -- Copies of objects that hold earlier copies would double without end.
    if entry.name == "Instantiate" and Object.IsAlive(result) then Object.Destroy(result.gameObject) end
    Specimens.Keep(result)
    if entry.access ~= "get" then step(1) end
end

-- `self` is used unless it is nil or the entry is static.
local function tryWith(entry, self, choose)
    attempt(entry, function(parameter, place)
        if entry.hasSelf and place == 1 and self then return self end
        return choose(parameter, place)
    end)
end

local function tryEachHostileValue(entry)
    for target, targetParameter in ipairs(entry.parameters) do
        for _, value in ipairs(Values.AllHostile(targetParameter)) do
            attempt(entry, function(parameter, place)
                if place == target then return Values.Resolve(value) end
                return Values.Fair(parameter)
            end)
        end
    end
end

local function fairOrHostile(parameter)
    if math.random() < HOSTILE_SHARE then return Values.Hostile(parameter) end
    return Values.Fair(parameter)
end

-- A tap or a drag, most often near the middle of the screen.
local function touch()
    local function somewhere() return (math.random() + math.random()) / 2 end
    local place = OrvoEngine.Vector2.New(somewhere(), somewhere())
    for _, phase in ipairs(pick({ { "down", "up" }, { "down", "move", "move", "up" } })) do
        if phase == "move" then place = OrvoEngine.Vector2.New(somewhere(), somewhere()) end
        Host.Touch(phase, place)
        step(1)
    end
end

-- Calls any member that the component has, also an inherited one, or one of its transform or its object.
local function disturb(component)
    if not Object.IsAlive(component) then return end
    local self = pick({ component, component, component, component.transform, component.gameObject })
    tryWith(pick(Registry.InstanceEntries(getmetatable(self))), self, fairOrHostile)
    if math.random(CALLS_PER_TOUCH) == 1 then touch() end
    if math.random(CALLS_PER_PICTURE) == 1 then Host.Draw() end
end

-- Calls in a random order on one new instance, so that each meets the state that the others have left.
local function playEpisode(path, entries)
    local self = Registry.Find(path).kind ~= "library" and Specimens.Fresh(path) or nil
    local isComponent = self and Registry.IsA(path, "OrvoEngine.Component")
    step(2)
    for _ = 1, CALLS_PER_ENTRY * #entries do
        if self and not Specimens.IsAlive(self) then return end
        local entry = pick(entries)
        tryWith(entry.access == "get" and pick(entries) or entry, self, fairOrHostile)
        if isComponent and math.random(CALLS_PER_TOUCH) == 1 then touch() end
    end
    for _ = 1, isComponent and DISTURBANCES_PER_EPISODE or 0 do disturb(self) end
end

local function settle()
    Host.Attempt("the frames afterwards")
    step(SETTLING_FRAMES)
    collectgarbage()
end

local Assault = {}

-- Calls the members of one table: first as a script might, then in a random order, then with each hostile value in
-- each place.
function Assault.Table(path)
    local entries = Registry.Entries(path)
    if Registry.Find(path).kind ~= "library" then Specimens.Fresh(path) end
    for _, entry in ipairs(entries) do attempt(entry, Values.Fair) end
    for _ = 1, EPISODES do playEpisode(path, entries) end
    for _, entry in ipairs(entries) do tryEachHostileValue(entry) end
    if Registry.Find(path).kind == "object" then Host.Draw() end
    settle()
end

-- Disturbs the components that are in the scenes, with one another as the arguments. Every class has the same chance.
function Assault.Scenes()
    local byClass, classes = {}, {}
    for _, component in ipairs(Object.FindObjectsOfType(typeof(OrvoEngine.Component)):ToTable()) do
        local path = getmetatable(component)
        if not byClass[path] then
            byClass[path] = {}
            table.insert(classes, byClass[path])
            Specimens.Keep(component, component.gameObject)
        end
        table.insert(byClass[path], component)
    end
    for _ = 1, DISTURBANCES_PER_STAGE do disturb(pick(pick(classes))) end
    Host.Draw()
    settle()
end

-- Calls the members of one table with one wrong value at a time, and reports each error that is badly worded.
function Assault.Boundary(path)
    Boundary.Table(path, Host.Report)
    settle()
end

-- Gives a function to call once a frame, until it returns false.
return function(surface, seed, kind, path)
    Registry.Load(surface)
    math.randomseed(seed)
    return coroutine.wrap(function()
        Assault[kind](path)
        return false
    end)
end
