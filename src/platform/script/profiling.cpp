#include "platform/script/profiling.h"

#include "platform/script/machine/machine.h"

namespace engine::script {
namespace {

void CallProfiler(const char* operation) {
    const auto machine = Machine::Of(runningThread).shared_from_this();
    const LuaTable profiler = CallHelper(machine, "require", {"OrvoEngine.Profiler"}).AsTable();
    profiler.Get(operation).AsFunction().Call(profiler);
}

}  // namespace

void BindScriptProfiler(Module& module) {
    module.Library("ScriptProfiler").Function("Start", [] { CallProfiler("start"); }).Function("Stop", [] {
        CallProfiler("stop");
    });
}

}  // namespace engine::script
