/*
 * Publishes the static functions of LuaHelper as the script library OrvoFramework.LuaHelper. It is
 * a library and not a class, so scripts have no object to create and call each entry directly. The
 * panel binding adds further functions under the same library name, so a new entry here must not
 * reuse one of those names.
 */
#include "binding/binding.h"
#include "binding/core/lua_helper.h"

using namespace engine;
using namespace OrvoFramework;

namespace {

// Defaults belongs to the entry just before it, so the asterisk is FilterWord's mask when a script
// passes only the text. An entry inserted between the two would take over that default. Misspelt
// names such as RegesiterTimerCallBack and IsSupporThirdPay are the ones scripts must call, so
// correcting a string here breaks its callers.
void BindLuaHelper(script::Module& module) {
    module.Library("OrvoFramework.LuaHelper")
        .Function("GetType", LuaHelper::GetType)
        .Function("GetResManager", LuaHelper::GetResManager)
        .Function("GetGameManager", LuaHelper::GetGameManager)
        .Function("GetLuaManager", LuaHelper::GetLuaManager)
        .Function("OnCallLuaFunc", LuaHelper::OnCallLuaFunc)
        .Function("OnJsonCallFunc", LuaHelper::OnJsonCallFunc)
        .Function("GetTickCount", LuaHelper::GetTickCount)
        .Function("GetCurTime", LuaHelper::GetCurTime)
        .Function("GetCurLocalTime", LuaHelper::GetCurLocalTime)
        .Function("RegisterNormalTimePoint", LuaHelper::RegisterNormalTimePoint)
        .Function("RegisterScalableTimePoint", LuaHelper::RegisterScalableTimePoint)
        .Function("RegesiterTimerCallBack", LuaHelper::RegesiterTimerCallBack)
        .Function("SetGameData", LuaHelper::SetGameData)
        .Function("SetEconomy", LuaHelper::SetEconomy)
        .Function("GetPlatformFlag", LuaHelper::GetPlatformFlag)
        .Function("SetAutoDefineEvent", LuaHelper::SetAutoDefineEvent)
        .Function("HasFilterWord", LuaHelper::HasFilterWord)
        .Function("FilterWord", LuaHelper::FilterWord)
        .Defaults(u'*')
        .Function("IsValidName", LuaHelper::IsValidName)
        .Function("GetSystemLanguageName", LuaHelper::GetSystemLanguageName)
        .Function("IsSupporThirdPay", LuaHelper::IsSupporThirdPay)
        .Function("IsSupportWebActivity", LuaHelper::IsSupportWebActivity);
}

const RegisterBinding kLuaHelperBinding(BindLuaHelper);

}  // namespace
