/*
 * Lets scripts wait for engine time. Each function of "Runtime.Waits" starts a routine on the
 * runner, which awaits its wait and then calls the script's `resume` once. The library is
 * installed before the built-in script runs, so that the script can find it.
 */
#include "platform/scene/component.h"
#include "platform/scene/routines/waits.h"
#include "platform/script/machine/builtins.h"

namespace engine::script {
namespace {

// Both parameters are taken by value, so that the suspended coroutine keeps the wait and the Lua
// function alive itself.
Routine ResumeAfter(std::shared_ptr<Wait> wait, LuaFunction resume) {
    co_await *wait;
    resume.TryCall();
}

void Schedule(Component& runner, const LuaFunction& resume, Wait wait) {
    runner.StartRoutine(ResumeAfter(std::make_shared<Wait>(std::move(wait)), resume));
}

template <Wait (*kMakeWait)()>
void ScheduleWait(Component& runner, const LuaFunction& resume) {
    Schedule(runner, resume, kMakeWait());
}

void ScheduleSeconds(Component& runner, const LuaFunction& resume, float seconds) {
    Schedule(runner, resume, WaitForSeconds(seconds));
}

}  // namespace

void InstallRoutines(const std::shared_ptr<Machine>& machine, Component& runner) {
    machine->bindings.Library("Runtime.Waits")
        .Function("Seconds", ScheduleSeconds)
        .Function("NextFrame", ScheduleWait<NextFrame>)
        .Function("FixedUpdate", ScheduleWait<WaitForFixedUpdate>)
        .Function("EndOfFrame", ScheduleWait<WaitForEndOfFrame>);
    machine->bindings.Install();
    RunBuiltinScript(machine, "routines", {runner});
}

}  // namespace engine::script
