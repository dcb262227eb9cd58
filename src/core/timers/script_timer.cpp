#include "core/timers/script_timer.h"

#include "platform/base/scope_exit.h"

ScriptTimer::OnTime ScriptTimer::_ontime_callback;
const engine::ClassState ScriptTimer::kState(_ontime_callback);

std::uint64_t ScriptTimer::Register(std::uint64_t time_point) {
    _time_points.insert(time_point);
    return time_point;
}

void ScriptTimer::OnUpdate(std::uint64_t now) {
    while (!_time_points.empty() && *_time_points.begin() <= now) {
        const std::uint64_t point = *_time_points.begin();
        // The point goes after its report, even a failed one; registering it again meanwhile is therefore lost.
        const engine::ScopeExit remove([&] { _time_points.erase(point); });
        if (_ontime_callback.IsAlive()) _ontime_callback(static_cast<double>(point), _scalable);
    }
}

void ScriptTimer::Step(std::uint64_t fixedStep, int& logicFrame) {
    if (fixedStep - PrevFrame < INTERVAL) return;
    PrevFrame += INTERVAL;
    OnUpdate(++logicFrame);
}
