-- What a tap in the town does. The host reports everything under the finger, nearest first, and one of those counts.
local Controls = require "Panels.TownControls"
local People = require "Town.People"
local Places = require "Town.Places"

local Taps = {}

local Kind = SceneClickObjTypeEnum
local DRAG_PIXELS = 14
local ZOOM_CENTIMETRES = 0.4
-- Nothing here reaches the ground through the joystick.
local THROUGH_UI_WIDTH, THROUGH_UI_HEIGHT = 0.25, 0

local town = GameTownSceneControl.GetInst

local actions = {}

actions[Kind.Walk] = function(hit)
    town().Now_ClickId = 0
    town():SetOwnPlayerTargetObj(nil)
    if town():OwnPlayerGoto(hit.point) then town():CreateGroundEffect(Vector3.New(hit.point.x, 0, hit.point.z)) end
end

actions[Kind.PointFunc] = function(hit) Places.WalkTo(hit.object) end
actions[Kind.OtherPlayer] = function(hit) People.GreetRobot(hit.id) end
actions[Kind.None] = function(hit) People.TalkToNpc(hit.id) end

-- The nearest that can be used; the ground only when there is nothing else.
function Taps:OnHit(kind, point, object, id)
    local isBetter = not self.best or (self.best.kind == Kind.Walk and kind ~= Kind.Walk)
    if actions[kind] and isBetter then self.best = { kind = kind, point = point, object = object, id = id } end
end

function Taps:OnHitsEnd()
    local hit = self.best
    self.best = nil
    if hit then actions[hit.kind](hit) end
end

function Taps:OnArrived(place)
    town():SetOwnPlayerTargetObj(nil)
    Places.Arrive(place)
end

function Taps:OnActionDue(_, place)
    if place.name == "PF_Statue" then Places.LightStatue() end
end

-- A named tap of its own tells the player what was tapped: a person by name, or a place by its sign.
local LOOK_TAP = "TownLook"
local npcs = Tables.Get("normal/TownNpc")
local signs = {}
for _, row in pairs(Tables.Get("normal/TownSceneObjEnum")) do signs[row.name] = row.sign end

local function nameOf(object)
    for _ = 1, 4 do
        if not object then return nil end
        local npc = npcs[tonumber(object.name:match("^Npc_(%d+)$"))]
        if npc then return npc.name end
        if signs[object.name] then return signs[object.name] end
        object = object.transform.parent and object.transform.parent.gameObject
    end
end

local function onLook(object)
    local name = nameOf(object)
    if name then Controls:Describe(name) end
end

local function onJoystick()
    town():DeleteGroundEffect()
    town():ResetCameraTarget()
end

function Taps.Start()
    town():SetClickObjCallbackLuaFunc(Taps, Taps.OnHit, Taps.OnHitsEnd, Taps.OnArrived, nil, Taps.OnActionDue, nil, nil, nil)
    town():SetPanCheckMoveValue(DRAG_PIXELS, ZOOM_CENTIMETRES)
    town():SetJoyStickUIPenetrateArea(THROUGH_UI_WIDTH, THROUGH_UI_HEIGHT)
    town():SetCanChangeCameraDistance(true)
    EventManager.AddListener("OnJoystickModeBegin", onJoystick)
    GesturesForLua.SetMainCamera(OrvoEngine.Camera.main.gameObject)
    GesturesForLua.AddClick(LOOK_TAP, onLook)
end

function Taps.Stop()
    GesturesForLua.RemoveClick(LOOK_TAP)
    GesturesForLua.SetMainCamera(nil)
    EventManager.RemoveListener("OnJoystickModeBegin", onJoystick)
end

return Taps
