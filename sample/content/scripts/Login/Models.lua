-- What the host tells the scripts about the player, the guild and the server's scripts, passed on as events.

local LEVEL = 5  -- the key of the player's value

local function announce(event)
    return function(...) EventManager.Fire(event, ...) end
end

Player = {
    OnLogout = announce("OnPlayerLogout"),
    OnRelease = announce("OnPlayerRelease"),
    OnValueChange = announce("OnPlayerValueChange"),  -- (player, key, change, source)
}

function Player.OnLogin(me)
    LoginRecord.UpdateInfo(Client.Zone, me:GetValue(LEVEL), me.Id, me.NickName)
    EventManager.Fire("OnPlayerLogin", me)
end

Guild = { OnValueChange = announce("OnGuildValueChange") }

-- The other direction is LuaHelper.GetMe():CallServerScript(payload).
Rpc = { OnCallScript = announce("OnServerCall") }
