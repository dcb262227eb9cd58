-- What ./run plays when there is no display: script-runner --from-start sample/tour.lua
local LuaHelper = OrvoFramework.LuaHelper

Yield(function() return LuaHelper.GetGameManager() end)
WaitForSeconds(1)
assert(LuaHelper.GetLuaManager():CallFunction("Tables.Get", "normal/BadWords"), "the game's scripts are not running")
print("The sample has booted from its bundles and its scripts run.")
