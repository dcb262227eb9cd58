#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/timers/timer.h"

namespace GameBase {

using TimerPtr = std::shared_ptr<Timer>;

/// The timers of one owner, which advances them from its own update. Callbacks may add and clear timers meanwhile.
class TimerMgr {
public:
    using ForeachFunc = std::function<void(Timer&)>;

    /// One step, after the delay.
    TimerPtr Wait(float triggerTime, Timer::EventHandler event);
    /// A step every update, from the trigger until the hold is used up.
    TimerPtr Wait(float triggerTime, float holdTime, Timer::EventHandler event);
    TimerPtr Wait(float triggerTime, float holdTime, float intervalTime, Timer::EventHandler event);
    /// The same three, with an object for the handler.
    TimerPtr Wait(float triggerTime, Ref<engine::Object> object, Timer::EventHandlerPara event);
    TimerPtr Wait(float triggerTime, float holdTime, Ref<engine::Object> object, Timer::EventHandlerPara event);
    TimerPtr Wait(float triggerTime, float holdTime, float intervalTime, Ref<engine::Object> object,
                  Timer::EventHandlerPara event);

    void AddTimer(TimerPtr timer);
    /// Returns whether the list is empty afterwards.
    bool OnUpdate(float deltaTime);

    /// These two drop timers without stopping them.
    void Clear() { m_kTimers.clear(); }
    void Clear(const TimerPtr& timer);
    /// Stops and drops the timers whose trigger is still at least `time` away.
    void Clear(float time);

    void Foreach(const ForeachFunc& function);
    /// Runs one step of every timer now, due or not.
    void ForceExecuteNow();

private:
    std::vector<TimerPtr> m_kTimers;
};

}  // namespace GameBase
