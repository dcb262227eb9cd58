-- The player's room. A tap on the floor walks there; a tap on a piece of furniture walks to it and uses it.
local Hud = require "Panels.Place"
local Places = require "Base.Places"

local Home = {}

local FURNITURE = "normal/HomeFurniture"
local PLAYER_ID = 1
local STOP_DISTANCE = 0.1

local control, marker, furniture

local function onTap(name)
    if name == "Floor" then
        Places.Mark(marker, Places.TappedPoint())
        control:PlayerGoto(marker.gameObject)
    elseif Places.FindRow(FURNITURE, "object", name) then
        local spot = furniture:Find(name .. "/Spot")
        Places.Mark(marker, spot.position)
        control:PlayerGoto(spot.gameObject)
    end
end

local function playerDoll()
    return control.transform:Find("Hero/OwnPlayer_doll"):GetComponent(typeof(DollControl))
end

function Home:OnArrived(target)
    Places.Mark(marker)
    local piece = target.transform.parent
    local row, doll = Places.FindRow(FURNITURE, "object", piece.name), playerDoll()
    if not row or not doll.ActorCtrl then return end
    doll.transform:LookAt(piece.position)
    doll.ActorCtrl:PlayAnim(AnimType[row.animation])
    Hud:Say(row.remark)
end

function Home.Enter()
    Scenes.Show("Home")
    Hud:Open("Home", "Tap the floor or the furniture"):Wait()
    Audio.PlayMusic(Audio.Music.Town)

    control = LuaHelper.GetHomeSceneControl()
    marker, furniture = control.transform:Find("Marker"), control.transform:Find("Layout/Furniture")
    for _, row in ipairs(Tables.Get(FURNITURE)) do Places.Label(furniture:Find(row.object), row.label, row.height) end

    control:CreateHomePlayer(Places.PLAYER_MODEL, 100, PLAYER_ID, "", Vector3.zero)
    playerDoll():SetRot(Vector3.New(0, 180, 0))
    control:SetStopDistance(STOP_DISTANCE)
    control:SetClickObjCallbackLuaFunc(Home, Home.OnArrived)
    control.GetClickObjFun = onTap
end

function Home.Leave()
    control.GetClickObjFun = nil
    control:ReleaseObj()
    Places.Mark(marker)
    Hud:Close()
end

return Home
