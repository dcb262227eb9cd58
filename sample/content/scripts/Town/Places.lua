-- The town's points and areas by name, and what happens when the player has walked to one.
local Places = {}

local rows = Tables.Get("normal/TownSceneObjEnum")
local ids = {}
for id, row in pairs(rows) do ids[row.name] = id end

local WORD_TIME = 3
local GO_HOME_TIME = 2.1
local HOLOGRAM_TIME = 5
local FACING_POND = Vector3.New(0, -90, 0)

local town = GameTownSceneControl.GetInst
local glowingStatue = nil

function Places.Object(name)
    return select(2, town():GetSceneObj(ids[name]))
end

function Places.Position(name)
    return select(2, town():GetSceneObjPos(ids[name]))
end

function Places.Bubble(name)
    return select(2, town():GetSceneBubbleInfo(ids[name]))
end

function Places.PutUpSigns()
    for _, row in pairs(rows) do
        if row.sign then Places.Bubble(row.name):SetText(row.sign, "") end
    end
end

-- The way home begins at the point where the way out ends.
function Places.WalkTo(place)
    town():OwnPlayerGotoObj(place.name == "Other_Door" and Places.Object("PF_Born") or place)
end

function Places.DimStatue()
    GameTownShaderControl.GetInst():RemoveHologramMaterial(glowingStatue)
    glowingStatue = nil
end

function Places.LightStatue()
    if glowingStatue then return end
    glowingStatue = GameObject.Find("Town/Layout/TownStatue")
    GameTownShaderControl.GetInst():AddHologramMaterial(glowingStatue)
    town():SetDelayTimeCallback(HOLOGRAM_TIME, Places.DimStatue)
    Audio.Play(Audio.Sound.Spell)
end

local arrivals = {}

function arrivals.PF_Born()
    town():SetCanUseJoyStick(false)
    town():TryPlayGoHome(GO_HOME_TIME, function() Stages.Go(rows[ids.Other_Door].stage) end)
end

function arrivals.PF_Fish()
    local doll = town().OwnPlayerObj:GetComponent(typeof(DollControl))
    doll:SetRot(FACING_POND)
    doll.ActorCtrl:PlayAnim(AnimType.FISHING2)
    town():SetOwnHeadWord("Not a nibble yet...", WORD_TIME, true)
end

function Places.Arrive(place)
    local stage = rows[ids[place.name]].stage
    if stage then return Stages.Go(stage) end
    if arrivals[place.name] then arrivals[place.name]() end
end

return Places
