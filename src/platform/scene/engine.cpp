/*
 * Runs the program frame by frame and decides what comes first and last in its life. The
 * constructor registers the engine, sets the clock source and creates four singles in order;
 * `Step` then fires the phase signals in a fixed sequence, with component steps, delayed calls and
 * routines between them. The destructor shuts down objects, assets and run state in two rounds.
 * The two variables below serve the static functions.
 */
#include "platform/scene/engine.h"

#include "platform/base/error.h"
#include "platform/base/scope_exit.h"
#include "platform/base/single.h"
#include "platform/scene/asset.h"
#include "platform/scene/loop/delayed_calls.h"
#include "platform/scene/loop/destruction.h"
#include "platform/scene/loop/step_lists.h"
#include "platform/scene/routines/routine_scheduler.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/time.h"

namespace engine {
namespace {

// Cleared at the very end of the destructor, so `Get` and `On` still work for code that runs
// during `ShutDown`.
Engine* current = nullptr;
bool isShuttingDown = false;

// Collected in full before the callers notify anyone, so a callback cannot disturb the walk over
// the roots. An inactive root is skipped with all below it.
std::vector<GameObject*> ActiveObjects() {
    std::vector<GameObject*> objects;
    for (const Ref<GameObject>& root : Scenes().GetAllRoots()) {
        if (!root->IsActiveInHierarchy()) continue;
        const std::vector<GameObject*> subtree = root->Subtree(Inactive::Skip);
        objects.insert(objects.end(), subtree.begin(), subtree.end());
    }
    return objects;
}

}  // namespace

Engine::Engine(std::shared_ptr<ClockSource> clock) {
    if (current) throw Error("an engine is running already");
    // Set before the singles are made: one that connects to a phase in its constructor goes
    // through `Get`, which throws while this is null.
    current = this;
    isShuttingDown = false;
    Clocks::SetSource(std::move(clock));

    // Made first so that they go last: every other single may use them as it ends.
    Single<StepLists>();
    Single<DelayedCalls>();
    Single<RoutineScheduler>();
    Single<SceneManager>();
}

Engine::~Engine() {
    ShutDown();
    Clocks::SetSource(nullptr);
    current = nullptr;
}

Engine& Engine::Get() {
    if (!current) throw Error("no engine is running");
    return *current;
}

Signal<>& Engine::On(Phase phase) {
    return Get().m_Phases.at(static_cast<size_t>(phase));
}

bool Engine::IsShuttingDown() {
    return isShuttingDown;
}

void Engine::Step() {
    if (std::exchange(m_IsInFrame, true)) throw Error("a frame cannot run inside another");
    // Made after the check, so a refused inner call leaves the flag of the outer frame standing.
    // It also clears the flag when a listener throws.
    const ScopeExit leaveFrame([this] { m_IsInFrame = false; });
    StepLists& components = Single<StepLists>();
    RoutineScheduler& routines = Single<RoutineScheduler>();

    Time::BeginFrame(Clocks::Source().BeginFrame());
    m_FrameStart = Clocks::RealSeconds();
    On(Phase::BeginFrame).Fire();
    On(Phase::Input).Fire();
    components.RunFirstFrames();
    RunFixedSteps();

    On(Phase::Events).Fire();
    components.Run(StepKind::Frame);
    On(Phase::Frame).Fire();
    Single<DelayedCalls>().RunDue();
    routines.Resume(ResumePoint::AfterFrame);

    On(Phase::Tweens).Fire();
    On(Phase::Navigation).Fire();
    On(Phase::Animation).Fire();
    components.Run(StepKind::Late);
    On(Phase::LateFrame).Fire();

    On(Phase::Layout).Fire();
    On(Phase::Render).Fire();
    routines.Resume(ResumePoint::EndOfFrame);
    On(Phase::EndOfFrame).Fire();
    Destruction::DestroyDue();
    Destruction::Reclaim();
}

void Engine::RunFixedSteps() {
    // A frame may hold no fixed step or several, depending on the clock.
    while (Time::NextFixedStep()) {
        Single<StepLists>().Run(StepKind::Fixed);
        On(Phase::FixedStep).Fire();
        On(Phase::Physics).Fire();
        Single<RoutineScheduler>().Resume(ResumePoint::AfterFixedStep);
    }
}

void Engine::Run() {
    // Looked at between frames, so a `Quit` in mid-frame lets that frame finish.
    while (!m_IsQuitRequested) {
        Step();
        HoldFrameRate();
    }
}

void Engine::HoldFrameRate() {
    if (m_TargetFrameRate <= 0) return;
    // At 60 frames a second a frame has about 16.7 ms; if the work took 10, this sleeps about 6.7.
    // An overlong frame gives a negative rest and no sleep, and its delay is not carried over,
    // since the next frame sets its own start.
    const double remaining = m_FrameStart + 1.0 / m_TargetFrameRate - Clocks::RealSeconds();
    if (remaining > 0) Clocks::Source().Sleep(remaining);
}

void Engine::Quit(int exitCode) {
    // The first call decides: `Quit(2)` followed by `Quit(0)` leaves 2.
    if (!std::exchange(m_IsQuitRequested, true)) m_ExitCode = exitCode;
}

void Engine::SetPaused(bool paused) {
    // The flag changes before the callbacks, so `IsPaused` already gives the new state in them.
    // Setting the same state again notifies nobody.
    if (std::exchange(m_IsPaused, paused) == paused) return;
    for (GameObject* object : ActiveObjects()) object->NotifyAppPause(paused);
    PauseChanged.Fire(paused);
}

void Engine::ShutDown() {
    isShuttingDown = true;
    for (GameObject* object : ActiveObjects()) object->NotifyAppQuit();
    Single<RoutineScheduler>().StopAll();
    Scenes().DestroyAll();

    // Assets give back what they hold of the systems, such as textures, while those still exist.
    DestroyAllAssets();
    Destruction::Reclaim();
    ResetRunState();

    // What the singles made or destroyed as they ended.
    DestroyAllAssets();
    Destruction::Reclaim();
    ResetRunState();
}

}  // namespace engine
