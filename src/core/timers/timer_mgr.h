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
    TimerPtr Wait(float _fTriggerTime, Timer::EventHandler _kEvent);
    /// A step every update, from the trigger until the hold is used up.
    TimerPtr Wait(float _fTriggerTime, float _fHoldTime, Timer::EventHandler _kEvent);
    TimerPtr Wait(float _fTriggerTime, float _fHoldTime, float _fIntervalTime, Timer::EventHandler _kEvent);
    /// The same three, with an object for the handler.
    TimerPtr Wait(float _fTriggerTime, Ref<engine::Object> _kActorCtrl, Timer::EventHandlerPara _kEvent);
    TimerPtr Wait(float _fTriggerTime, float _fHoldTime, Ref<engine::Object> _kActorCtrl,
                  Timer::EventHandlerPara _kEvent);
    TimerPtr Wait(float _fTriggerTime, float _fHoldTime, float _fIntervalTime, Ref<engine::Object> _kActorCtrl,
                  Timer::EventHandlerPara _kEvent);

    void AddTimer(TimerPtr _kTimer);
    /// Returns whether the list is empty afterwards.
    bool OnUpdate(float _fDeltaTime);

    /// These two drop timers without stopping them.
    void Clear() { m_kTimers.clear(); }
    void Clear(const TimerPtr& _kTimer);
    /// Stops and drops the timers whose trigger is still at least `_fTime` away.
    void Clear(float _fTime);

    void Foreach(const ForeachFunc& _kFunc);
    /// Runs one step of every timer now, due or not.
    void ForceExecuteNow();

private:
    std::vector<TimerPtr> m_kTimers;
};

}  // namespace GameBase
