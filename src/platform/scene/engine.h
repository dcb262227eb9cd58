#pragma once

#include <array>
#include <memory>

#include "platform/base/signal.h"
#include "platform/os/clocks.h"

namespace engine {

/// The points of a frame that the engine's systems attach to, in the order they come.
enum class Phase {
    BeginFrame,  // window events, finished transfers and loads
    Input,       // touches and keys of this frame
    FixedStep,   // each fixed step, after `OnFixedStep`
    Physics,     // each fixed step, before the routines that wait for one
    Events,      // gestures and UI events, before `OnFrame`
    Frame,       // after `OnFrame`, before delayed calls and routines
    Tweens,      //
    Navigation,  //
    Animation,   // the last before `OnLateFrame`
    LateFrame,   // after `OnLateFrame`
    Layout,      // UI layout and meshes
    Render,      // drawing and sound
    EndOfFrame,  // after the routines that wait for it, before destruction
    Count,
};

/// The frame loop. One exists at a time; when it goes, so does every object, asset and `Single`.
///
/// A system is a `Single` that connects to its phases when first used:
/// `ScopedConnection m_Step = Engine::On(Phase::Physics).Connect([this] { Step(); });`
class Engine {
public:
    /// Without a clock it runs on the system's.
    explicit Engine(std::shared_ptr<ClockSource> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Throws when there is none.
    static Engine& Get();
    static Signal<>& On(Phase phase);
    /// True from the start of the shutdown until another engine starts.
    static bool IsShuttingDown();

    /// Runs one frame.
    void Step();
    /// Runs frames at the target rate until `Quit`.
    void Run();
    /// Waits out what is left of the frame's time at the target rate.
    void HoldFrameRate();

    void Quit(int exitCode = 0);
    bool IsQuitRequested() const { return m_IsQuitRequested; }
    int GetExitCode() const { return m_ExitCode; }

    /// 0 or less means as fast as possible.
    void SetTargetFrameRate(int framesPerSecond) { m_TargetFrameRate = framesPerSecond; }
    int GetTargetFrameRate() const { return m_TargetFrameRate; }

    /// Tells components and listeners that the application went to the background or came back.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_IsPaused; }
    Signal<bool> PauseChanged;

private:
    void RunFixedSteps();
    void ShutDown();

    std::array<Signal<>, static_cast<size_t>(Phase::Count)> m_Phases;
    double m_FrameStart = 0;
    int m_TargetFrameRate = 60;
    int m_ExitCode = 0;
    bool m_IsQuitRequested = false;
    bool m_IsPaused = false;
    bool m_IsInFrame = false;
};

}  // namespace engine
