-- The arena and who stands in it. A fighter is { actor, unit, force, slot, health }.
local Field = {}

Field.PLAYER, Field.ENEMY = 1, 2
Field.FULL_HEALTH = 300
Field.View = { EnemyFront = 1, Default = 2 }  -- nodes of the battle camera

local SIDES = {
    [Field.PLAYER] = { nodes = "Self", facing = 1, trainer = "Hero", units = { 101, 102, 103 } },
    [Field.ENEMY] = { nodes = "Enemy", facing = -1, trainer = "Ranger", units = { 103, 101, 102 } },
}
local SLOTS = { { column = 1, row = 2 }, { column = 2, row = 1 }, { column = 2, row = 3 } }
local ROWS, COLUMNS = 3, 2
local CREATURE_SCALE, TRAINER_SCALE = 120, 100  -- percent
local TEMPLATES = { "Hero", "Ranger", "Ember", "Ripple", "Sprout", "BCommon_Die_01", "Battle_Victory" }

local pools = {}
local fighters, trainers = {}, {}

local function placeOf(side, node)
    return GameObject.Find("Formation_01/" .. side.nodes .. "_" .. node).transform.position
end

local function layOutFormation()
    local between = Vector3.Distance(placeOf(SIDES[Field.PLAYER], "01"), placeOf(SIDES[Field.ENEMY], "01"))
    OrvoBattleFormation.SetFormationSize(ROWS, COLUMNS, between)
    OrvoBattleFormation.SetPlayerForce(Field.PLAYER)
    OrvoBattleFormation.SetSceneCenter(Vector3.zero)
    for force, side in ipairs(SIDES) do
        for id, slot in ipairs(SLOTS) do
            local at = placeOf(side, "0" .. id)
            OrvoBattleFormation.SetFormationPos(force, id, slot.column, slot.row, at.x, at.y, at.z)
        end
    end
end

local function spawn(model, force, slot, node, scale)
    local side = SIDES[force]
    local at = placeOf(side, node)
    return ResourceManager.LoadPrefabSyncAndCreateActorCtrl(slot, force, at.x, at.y, at.z, side.facing, 0, model, scale)
end

local function dismissAll()
    OrvoBattleEngine.StopAllTimeLine()
    for _, fighter in ipairs(fighters) do
        if fighter.actor:IsInitialized() then fighter.actor:Release() end  -- the fallen have gone by themselves
    end
    for _, trainer in ipairs(trainers) do trainer:Release() end
    fighters, trainers = {}, {}
end

-- In a routine: shows the empty arena, and preloads all that a battle spawns.
function Field.Load()
    Scenes.Show("Battle_Arena")
    OrvoBattleEngine.GetBattleCameraRoot()
    LuaHelper.GetGameManager():GetGameModule("CameraModule"):CreateBlackCamera()
    layOutFormation()
    for _, name in ipairs(TEMPLATES) do table.insert(pools, Pools.Load(name)) end
    for _, skill in pairs(Tables.Get("normal/BattleSkill")) do table.insert(pools, Pools.Load(skill.timeline)) end
end

function Field.Unload()
    dismissAll()
    while #pools > 0 do Pools.Release(table.remove(pools)) end
end

-- Lines up both sides afresh, and gives the fighters in the order of their turns.
function Field.LineUp()
    dismissAll()
    for slot in ipairs(SLOTS) do
        for force, side in ipairs(SIDES) do
            local unit = Tables.Get("normal/Unit")[side.units[slot]]
            local actor = spawn(unit.model, force, slot, "0" .. slot, CREATURE_SCALE)
            table.insert(fighters, { actor = actor, unit = unit, force = force, slot = slot, health = Field.FULL_HEALTH })
        end
    end
    for force, side in ipairs(SIDES) do trainers[force] = spawn(side.trainer, force, 0, "Trainer", TRAINER_SCALE) end
    return fighters
end

function Field.Standing(force)
    local standing = {}
    for _, fighter in ipairs(fighters) do
        if fighter.force == force and fighter.health > 0 then table.insert(standing, fighter) end
    end
    return standing
end

-- Timelines call these two to clear the view.
Battle = {}

function Battle.ShowVorlink(force, visible)
    for _, fighter in ipairs(Field.Standing(force)) do fighter.actor:Show(visible) end
end

function Battle.ShowRole(force, visible)
    trainers[force]:Show(visible)
end

return Field
