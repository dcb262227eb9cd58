-- Who is in the town: the player with a pet, the robots that stroll about, and the townsfolk, who talk. Each robot
-- walks a beat of its own, away from the others and from the townsfolk, so that no two names hide each other.
local Places = require "Town.Places"

local People = {}

local OWN_ID = 1
local FULL_SIZE = 100
local PET_SIZE = 60
local HEAD_HEIGHT = 190
local NPC_WORD_HEIGHT = HEAD_HEIGHT + 100  -- their words hang a metre lower than the players'
local WORD_TIME = 4
local HELLO = "Hello, everyone!"
local CHATTER_PERIOD = 7
local STROLL_PERIOD = 8
local STROLL_STAGGER = 1.5  -- between one robot's setting off and the next one's
local STOP_RANGE = 0.5  -- how far from a stop of its beat a robot may end up

local npcs = Tables.Get("normal/TownNpc")
local robots = Tables.Get("normal/TownRobot")
local town = GameTownSceneControl.GetInst

local loading = 0
local linesSaid = {}  -- by the character's number

local function addPet(model, ownerId, position, castsShadow)
    loading = loading + 1
    town():CreatePet(model, PET_SIZE, ownerId, position, castsShadow)
end

local function addOwnPlayer(position, petPosition)
    loading = loading + 1
    town():CreateOwnPlayer("Hero", FULL_SIZE, OWN_ID, LuaHelper.GetMe().NickName, position, false, true, HEAD_HEIGHT)
    addPet("Ember", OWN_ID, petPosition, true)
end

local function stopOf(robot, index)
    local stop = robot.beat[(index - 1) % #robot.beat + 1]
    return select(2, GameTownSceneControl.RandomPoint(Vector3.New(stop[1], 0, stop[2]), STOP_RANGE))
end

local function addRobot(robot, order)
    local position = stopOf(robot, 1)
    loading = loading + 1
    town():CreateOtherPlayer(robot.model, FULL_SIZE, robot.id, robot.name, position, false, false, HEAD_HEIGHT)
    if robot.pet then addPet(robot.pet, robot.id, position, false) end

    local nextStop = 2
    town():SetCDTimeCallbackWithDelay(STROLL_PERIOD + order * STROLL_STAGGER, STROLL_PERIOD, function()
        town():OnePlayerGoto(robot.id, stopOf(robot, nextStop))
        nextStop = nextStop + 1
    end)
end

local function addNpc(npc)
    local point = "Npc_" .. npc.id
    loading = loading + 1
    town():CreateNPC(npc.model, FULL_SIZE, npc.id, npc.name, HEAD_HEIGHT)
    Places.Object(point):GetComponentInChildren(typeof(DollControl)).HPOffsetY = NPC_WORD_HEIGHT
    if npc.has_news and not linesSaid[npc.id] then
        Places.Bubble(point):Create3DUIByCustomPrefab(point .. "_News", "UI_BubbleQuest_Item", true, nil)
    end
end

local function sayNextLine(npc)
    local said = linesSaid[npc.id] or 0
    linesSaid[npc.id] = said + 1
    town():SetOneNPCHeadWord(npc.id, npc.lines[said % #npc.lines + 1], WORD_TIME, true)
    town():LetNPCPlayAni(npc.id, AnimType.WAVE)
end

-- Those with news keep it until they are asked.
local function chatter()
    for _, npc in ipairs(npcs) do
        if not npc.has_news then sayNextLine(npc) end
    end
end

-- The pet is born where its owner is, unless it waits for the owner elsewhere.
function People.Fill(ownPosition, petPosition)
    loading = 0
    town():SetLoadModelOkFunc(function() loading = loading - 1 end)
    addOwnPlayer(ownPosition, petPosition or ownPosition)
    local order = 0
    for _, robot in pairs(robots) do
        addRobot(robot, order)
        order = order + 1
    end
    for _, npc in ipairs(npcs) do addNpc(npc) end
    town():SetCDTimeCallbackWithDelay(CHATTER_PERIOD, CHATTER_PERIOD, chatter)
end

function People.AreLoaded()
    return loading == 0
end

function People.TalkToNpc(id)
    if npcs[id].has_news then Places.Bubble("Npc_" .. id):Set3DUIShowState(false) end
    sayNextLine(npcs[id])
end

-- What other players say passes the word filter before it is shown, and so does the hero's own line.
function People.GreetRobot(id)
    town():SetOnePlayerHeadWord(id, LuaHelper.FilterWord(robots[id].greeting), WORD_TIME, true)
end

function People.GreetAll()
    town():SetOwnHeadWord(LuaHelper.FilterWord(HELLO), WORD_TIME, true)
    for id in pairs(robots) do People.GreetRobot(id) end
end

return People
