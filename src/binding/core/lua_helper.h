#pragma once

#include "core/bundles/resource_manager.h"
#include "core/game_manager.h"
#include "core/lua/lua_manager.h"
#include "core/timers/script_timer.h"
#include "services/server_time.h"

namespace OrvoFramework {

/// The one place from which scripts reach the managers and services. It holds nothing, and looks everything up anew.
/// Members that only hand out or forward to one area's classes stand in that area's binding file.
class LuaHelper {
public:
    static Ref<GameManager> GetGameManager() { return GameManager::GetInst(); }
    static Ref<LuaManager> GetLuaManager() { return LuaManager::GetInst(); }
    static Ref<ResourceManager> GetResManager() { return ResourceManager::GetInst(); }

    /// One of the game's own classes, in a form that passes wherever scripts give a type; otherwise nil.
    static engine::LuaValue GetType(const std::string& classname);

    static void OnCallLuaFunc(const Bytes& data, const engine::LuaFunction& func);
    static void OnJsonCallFunc(const std::string& data, const engine::LuaFunction& func);
    /// Logs the script stack as an error.
    static void LuaTraceback();

    // The server's clock, in milliseconds and then in seconds.
    static std::uint64_t GetTickCount() { return ServerTime::GetCurTime(); }
    static std::uint64_t GetCurTime() { return ServerTime::GetCurTime() / 1000; }
    static std::uint64_t GetCurLocalTime() { return ServerTime::GetCurLocalTime() / 1000; }

    /// The delay is in logic frames. The result is what the timer callback will be given.
    static double RegisterNormalTimePoint(int time_delay);
    static double RegisterScalableTimePoint(int time_delay);
    static void RegesiterTimerCallBack(ScriptTimer::OnTime call_back);

    static bool HasFilterWord(std::string_view text);
    static std::string FilterWord(std::string_view text, char16_t mask);
    static bool IsValidName(std::string_view text);
    static std::string GetSystemLanguageName();

    // What this client answers for every channel.
    static int GetPlatformFlag() { return 2; }
    static bool IsSupporThirdPay() { return false; }
    static bool IsSupportWebActivity() { return false; }

    // Scripts report these, and no service takes them.
    static void SetGameData(std::string_view /*name*/, int /*state*/, std::string_view /*reason*/) {}
    static void SetEconomy([[maybe_unused]] std::string_view itemName, [[maybe_unused]] int count,
                           [[maybe_unused]] float totalPrice) {}
    static void SetAutoDefineEvent(std::string_view /*eventId*/, std::string_view /*content*/) {}
};

}  // namespace OrvoFramework
