#include "platform/script/profiling.h"

#include "platform/script/machine/guard.h"
#include "platform/script/machine/machine.h"

namespace engine::script {
namespace {

void CallProfiler(const char* operation) {
    const auto machine = Machine::Of(runningThread).shared_from_this();
    const LuaTable profiler = CallHelper(machine, "require", {"OrvoEngine.Profiler"}).AsTable();
    profiler.Get(operation).AsFunction().Call(profiler);
}

/// LuaJIT samples for one user at a time: the profiler's samples take the place of those of the guard, which come
/// back when it stops.
void StopProfiler() {
    CallProfiler("stop");
    StartGuarding(Machine::Of(runningThread).MainThread());
}

}  // namespace

void BindScriptProfiler(Module& module) {
    module.Library("ScriptProfiler").Function("Start", [] { CallProfiler("start"); }).Function("Stop", StopProfiler);
}

}  // namespace engine::script
