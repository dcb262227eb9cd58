-- The world map. A drag looks around, and a tap sends the traveller off; at a site, its stage can be entered.
local Hud = require "Panels.Place"
local Places = require "Base.Places"

local Map = {}

local SITES = "normal/MapSite"
local START = Vector3.New(0, 0, -2.5)
local SPEED, ACCELERATION = 7, 60
local ARRIVAL_DISTANCE = 0.2

local control, marker, traveller
local journey  -- the routine that waits for the traveller's arrival

local function hasStage(name)
    for _, stage in ipairs(Stages.Names) do
        if stage == name then return true end
    end
    return false
end

local function arrive(site)
    traveller.ActorCtrl:PlayAnim(AnimType.NONE)
    Places.Mark(marker)
    if not site then return end
    Hud:Say(site.remark)
    if hasStage(site.stage) then Hud:Offer("Enter", function() Stages.Go(site.stage) end) end
end

local function endJourney()
    if journey then StopCoroutine(journey) end
    journey = nil
end

local function travel(position, site)
    local agent = traveller.NavAgent
    if not position or not traveller.ActorCtrl or not agent:SetDestination(position) then return end
    endJourney()
    Hud:Offer(nil)
    Places.Mark(marker, position)
    traveller.ActorCtrl:PlayAnim(AnimType.WALK)
    journey = StartCoroutine(function()
        Yield(function() return agent.remainingDistance <= ARRIVAL_DISTANCE end)
        arrive(site)
    end)
end

local function onTap(object)
    local site = object and Places.FindRow(SITES, "stage", object.name)
    travel(site and object.transform:Find("Spot").position or Places.TappedPoint(), site)
end

function Map.Enter()
    Scenes.Show("Map")
    Hud:Open("World map", "Drag to look around, tap to travel"):Wait()
    Audio.PlayMusic(Audio.Music.Town)

    control = GameObject.Find("/Map"):GetComponent(typeof(GenericMapSceneCtrl))
    marker = control.transform:Find("Marker")
    local sites = control.transform:Find("Layout/Sites")
    for _, site in ipairs(Tables.Get(SITES)) do Places.Label(sites:Find(site.stage), site.label, site.height) end

    traveller = DollControl.CreateDollAsync(Places.PLAYER_MODEL, 130, "Traveller", control.ModelRoot, START,
        Vector3.New(0, 180, 0), DollTypeEnum.Player, true, false, false, nil)
    traveller.NavAgent.speed, traveller.NavAgent.acceleration = SPEED, ACCELERATION
    traveller.NavAgent.angularSpeed = 720
    control.CameraCtrl:CameraFollowTarget(traveller.gameObject, true)
    control:SetRayActions(onTap, nil)
end

function Map.Leave()
    endJourney()
    control:SetRayActions(nil, nil)
    traveller:Release()
    Places.Mark(marker)
    Hud:Close()
end

return Map
