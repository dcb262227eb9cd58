-- The guild's grounds. The members stroll between the sights; the player walks by the joystick or by taps.
local Hud = require "Panels.Place"
local Places = require "Base.Places"

local Guild = {}

local MEMBERS, SIGHTS = "normal/GuildMember", "normal/GuildSight"
local PLAYER_ID = 1
local PLAYER_HEIGHT = 190
local GATE = Vector3.New(0, 0, -2)
local WORD_SECONDS = 3
local REPLY_SECONDS = 2
local MARK_SECONDS = 1

local control, view, marker
local glow = MaterialTool.LoadFromResource("Highlight")

local function walkTo(position)
    if not position or not control:OnePlayerGoto(PLAYER_ID, position) then return end
    Places.Mark(marker, position)
    control:SetDelayTimeCallback(MARK_SECONDS, function() Places.Mark(marker) end)
end

local function spotOf(sight)
    return control.transform:Find("Layout/" .. sight.object .. "/Spot")
end

-- The controller names the farthest object under the finger, so the ground has no collider.
local function onSightTapped(name)
    local sight = Places.FindRow(SIGHTS, "object", name)
    if not sight then return end
    walkTo(spotOf(sight).position)
    Hud:Say(sight.remark)
end

-- The member who is spoken to glows while the words last.
local function highlight(model)
    if not model then return end
    MaterialTool.AddMaterial(model, glow, nil)
    control:SetDelayTimeCallback(WORD_SECONDS, function()
        if Object.IsAlive(model) then MaterialTool.RemoveMaterial(model, glow) end
    end)
end

-- The view gives the nearest object instead, and none for the ground.
local function onViewTapped(object)
    if not object then return walkTo(Places.TappedPoint()) end
    local member = Tables.Get(MEMBERS)[tonumber(object.name:match("^OtherPlayer_(%d+)_doll$"))]
    if not member then return end
    control:SetOnePlayerHeadWord(member.id, member.greeting, WORD_SECONDS, true)
    highlight(object:GetComponent(typeof(DollControl)).ModelObj)
end

-- The members answer one after another, so that no bubble hides another.
local function greetAll()
    control:SetOnePlayerHeadWord(PLAYER_ID, "Hello, everyone!", WORD_SECONDS, true)
    local members = Tables.Get(MEMBERS)
    local ids = {}
    for id in pairs(members) do ids[#ids + 1] = id end
    table.sort(ids)
    for turn, id in ipairs(ids) do
        control:SetDelayTimeCallback(WORD_SECONDS + (turn - 1) * REPLY_SECONDS, function()
            control:SetOnePlayerHeadWord(id, members[id].greeting, REPLY_SECONDS, true)
        end)
    end
end

local function populate()
    for id, sight in ipairs(Tables.Get(SIGHTS)) do
        control:SetSceneObjPos(id, spotOf(sight))
        if sight.label then Places.Label(spotOf(sight).parent, sight.label, sight.height) end
    end
    for id, member in pairs(Tables.Get(MEMBERS)) do
        local position = Vector3.New(member.x, 0, member.z)
        control:CreateOtherPlayer(member.model, 100, id, member.name, position, true, member.height, false)
    end
    local name = LuaHelper.GetMe().NickName
    control:CreateOtherPlayer(Places.PLAYER_MODEL, 100, PLAYER_ID, name, GATE, false, PLAYER_HEIGHT, true)
end

function Guild.Enter()
    Scenes.Show("Guild")
    Hud:Open("Guild grounds", "Walk about, and tap your friends"):Wait()
    Hud:ShowJoystick()
    Hud:Offer("Say hello", greetAll)
    Audio.PlayMusic(Audio.Music.Town)

    control = LuaHelper.GetGuildSceneControl()
    view = control.transform:Find("View"):GetComponent(typeof(GenericMapSceneCtrl))
    marker = control.transform:Find("Marker")
    populate()

    local player = control.transform:Find("Members/OtherPlayer_" .. PLAYER_ID .. "_doll")
    view.CameraCtrl:CameraFollowTarget(player.gameObject, true)
    view:SetRayActions(onViewTapped, nil)
    control:SetJoyStickUIPenetrateArea(0, 0)
    control.GetClickObjFun = onSightTapped
end

function Guild.Leave()
    control.GetClickObjFun = nil
    view:SetRayActions(nil, nil)
    control:Release()
    Places.Mark(marker)
    Hud:Close()
end

return Guild
