/*
 * Keeps an owner's timers in a list and advances them in the order they were added. The Wait
 * overloads all end in the one that builds a timer, hooks up its handler and adds it; nothing runs
 * until the owner's next update or a forced step. Handlers may change the list during a pass, so
 * loops go by index and hold their own pointer to the current timer.
 */
#include "core/timers/timer_mgr.h"

#include <algorithm>

namespace GameBase {
namespace {

// Not above the timer's tolerance, so each due update runs a single step.
constexpr float kNoInterval = -1;
constexpr float kForcedStepTime = 9999;

}  // namespace

// The hold of 0 is used up at the first due update, so the handler is called once and the timer
// finishes.
TimerPtr TimerMgr::Wait(float _fTriggerTime, Timer::EventHandler _kEvent) {
    return Wait(_fTriggerTime, 0, kNoInterval, std::move(_kEvent));
}

TimerPtr TimerMgr::Wait(float _fTriggerTime, float _fHoldTime, Timer::EventHandler _kEvent) {
    return Wait(_fTriggerTime, _fHoldTime, kNoInterval, std::move(_kEvent));
}

TimerPtr TimerMgr::Wait(float _fTriggerTime, float _fHoldTime, float _fIntervalTime, Timer::EventHandler _kEvent) {
    const auto timer = std::make_shared<Timer>(_fTriggerTime, _fHoldTime, _fIntervalTime);
    timer->EventUpdate += std::move(_kEvent);
    AddTimer(timer);
    return timer;
}

TimerPtr TimerMgr::Wait(float _fTriggerTime, Ref<engine::Object> _kActorCtrl, Timer::EventHandlerPara _kEvent) {
    return Wait(_fTriggerTime, 0, kNoInterval, std::move(_kActorCtrl), std::move(_kEvent));
}

TimerPtr TimerMgr::Wait(float _fTriggerTime, float _fHoldTime, Ref<engine::Object> _kActorCtrl,
                        Timer::EventHandlerPara _kEvent) {
    return Wait(_fTriggerTime, _fHoldTime, kNoInterval, std::move(_kActorCtrl), std::move(_kEvent));
}

TimerPtr TimerMgr::Wait(float _fTriggerTime, float _fHoldTime, float _fIntervalTime, Ref<engine::Object> _kActorCtrl,
                        Timer::EventHandlerPara _kEvent) {
    // The empty handler is ignored by the chain, which leaves the handler with the object as the
    // only one called.
    const TimerPtr timer = Wait(_fTriggerTime, _fHoldTime, _fIntervalTime, Timer::EventHandler());
    timer->ParaObject = std::move(_kActorCtrl);
    timer->EventUpdatePara += std::move(_kEvent);
    return timer;
}

// Refusing null here lets the loops use entries unchecked. A timer added twice is advanced twice
// in each pass.
void TimerMgr::AddTimer(TimerPtr _kTimer) {
    if (_kTimer) m_kTimers.push_back(std::move(_kTimer));
}

// A timer that finishes in this pass stays listed until the next, so the list is reported empty
// one update later. A timer added by a handler is reached in the same pass and gets the same
// delta.
bool TimerMgr::OnUpdate(float _fDeltaTime) {
    for (size_t i = 0; i < m_kTimers.size();) {
        const TimerPtr timer = m_kTimers[i];  // its callback may drop it from the list
        if (timer->IsFinish()) {
            m_kTimers.erase(m_kTimers.begin() + i);
        } else {
            timer->Update(_fDeltaTime);
            ++i;
        }
    }
    return m_kTimers.empty();
}

// Removes the first match only; a timer that is not listed, or null, changes nothing.
void TimerMgr::Clear(const TimerPtr& _kTimer) {
    const auto found = std::ranges::find(m_kTimers, _kTimer);
    if (found != m_kTimers.end()) m_kTimers.erase(found);
}

void TimerMgr::Clear(float _fTime) {
    // Works on a copy because each Clear below erases from the list itself.
    const std::vector<TimerPtr> lastFirst(m_kTimers.rbegin(), m_kTimers.rend());
    for (const TimerPtr& timer : lastFirst) {
        // With `_fTime` at 2, a timer with 4 left to its trigger goes and one with 1 left stays.
        // At 0, timers past their trigger stay, as their release time is negative.
        if (timer->GetTriggerReleaseTime() < _fTime) continue;
        timer->Stop();
        Clear(timer);
    }
}

void TimerMgr::Foreach(const ForeachFunc& _kFunc) {
    if (!_kFunc) return;
    for (size_t i = 0; i < m_kTimers.size(); ++i) {
        const TimerPtr timer = m_kTimers[i];
        _kFunc(*timer);
    }
}

void TimerMgr::ForceExecuteNow() {
    // Calls the step directly, past the delay and hold checks, so a waiting timer is initialised
    // now but keeps waiting for its trigger.
    Foreach([](Timer& timer) { timer.Do(kForcedStepTime); });
}

}  // namespace GameBase
