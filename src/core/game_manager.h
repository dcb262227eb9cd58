#pragma once

#include <set>

#include "core/framework/manager.h"
#include "core/game_module.h"
#include "platform/os/clocks.h"

namespace OrvoFramework {

/// Owns the game modules and steps them, starts the scripts, and tears the game down before a return to the launcher.
class GameManager : public Manager {
public:
    /// The one that the facade holds; none before the start-up.
    static Ref<GameManager> GetInst();

    /// Throws for a name that is not registered.
    std::shared_ptr<GameModule> GetGameModule(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> GetGameModule(std::string_view name) const {
        const auto module = std::dynamic_pointer_cast<T>(GetGameModule(name));
        if (!module) throw Error("the game module {0} is no {1}", name, engine::TypeName(typeid(T)));
        return module;
    }
    /// A module of that name is replaced, and the new one takes its place in the order.
    void RegisterGameModule(std::string name, std::shared_ptr<GameModule> module);

    /// Starts the scripts a frame after the resources are loaded, unless they run already.
    void Init();
    void Init_Start() { OnInitialize(); }
    /// Clears the scripts, panels, bundles and timers. The managers, the modules and the frame counters stay.
    Routine Reset();

    int GetLogicFrame() const;
    int GetBattleLogicFrame() const;

    void SetTimeScale(float scale);
    /// The scale last set here, whatever else has changed the engine's.
    float GetTimeScale() const { return m_fTimeScale; }

    static bool IsInitialized() { return initialize; }
    static float GetExecuteFrameTime() { return ExecuteFrameTime; }
    /// Throws for a step so short that a frame would never end.
    static void SetExecuteFrameTime(float seconds);

    /// The length of a logic frame, for scripts. The host counts steps instead.
    static float LoicFrameTime;

private:
    using FixedUpdate = void (GameModule::*)(std::uint64_t frame);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void OnDestroy() override;

    /// Runs `OnInitialize`, and shows the player why the scripts could not start.
    void StartScripts();
    void OnInitialize();
    /// Logs the failure in the script's own words and shows in a box the first line of its message that has text,
    /// unless this start has reported that line already.
    void ReportStartFailure(const std::exception& failure);
    Routine InitializeNextFrame();
    void OnResume();
    void RunFixedSteps(float elapsed, float& unused, std::uint64_t& frame, FixedUpdate update);
    template <class... Args>
    void CallModules(void (GameModule::*operation)(Args...), Args... arguments);

    static bool initialize;                      // the first scripts are running
    static std::set<std::string> startFailures;  // the lines shown since the last reset; the same again is not
    static float ExecuteFrameTime;
    static bool isAppPaused;
    static float m_fTimeScale;
    static const engine::ClassState kState;

    std::vector<std::pair<std::string, std::shared_ptr<GameModule>>> GameModuleList;
    std::int64_t pauseTime = engine::Clocks::EpochMilliseconds();
    std::uint64_t CurUnscaledFrame = 0;
    float UnscaledElsp = 0;
    std::uint64_t CurScaledFrame = 0;
    float ScaledElsp = 0;
};

}  // namespace OrvoFramework
