#include "binding/binding.h"
#include "services/components/count_down_timer.h"
#include "services/components/delay_time_remove.h"
#include "services/components/qx_profiler.h"
#include "services/demos/test_battle.h"

namespace {

void BindComponents(script::Module& module) {
    module.Class<CountDownTimer, Component>("CountDownTimer")
        .Method("StartTimer", &CountDownTimer::StartTimer)
        .Defaults(0)
        .Method("SetTime", &CountDownTimer::SetTime)
        .Method("GetSavedTime", &CountDownTimer::GetSavedTime)
        .Method("PauseTimer", &CountDownTimer::PauseTimer)
        .Method("SetSelf", &CountDownTimer::SetSelf)
        .Field("OnTimerFinished", &CountDownTimer::OnTimerFinished)
        .Field("OnTimerProgressUpdated", &CountDownTimer::OnTimerProgressUpdated);

    module.Class<DelayTimeRemove, Component>("DelayTimeRemove")
        .Method("SetDelayCallBack", &DelayTimeRemove::SetDelayCallBack)
        .Method("SetDelayCallBackById", &DelayTimeRemove::SetDelayCallBackById)
        .Field("Func", &DelayTimeRemove::Func);

    module.Class<QXProfiler, Component>("QXProfiler")
        .Property("TotalAllocMemory", &QXProfiler::TotalAllocMemory)
        .Property("TotalUsedMemory", &QXProfiler::TotalUsedMemory)
        .Property("MonoAllocMemory", &QXProfiler::ScriptMemory)
        .Property("MonoUsedMemory", &QXProfiler::ScriptMemory)
        .Field("RefreshInterval", &QXProfiler::RefreshInterval)
        .Field("RefreshAction", &QXProfiler::RefreshAction)
        .Property("FPS", &QXProfiler::FPS);

    auto battle = module.Class<TestBattle, Component>("TestBattle");
    TestBattle::ForEachSetting([&](const char* name, auto member) { battle.Field(name, member); });
}

const RegisterBinding kComponentsBinding(BindComponents);

}  // namespace
