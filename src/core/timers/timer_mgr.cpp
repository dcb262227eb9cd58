#include "core/timers/timer_mgr.h"

#include <algorithm>

namespace GameBase {
namespace {

constexpr float kNoInterval = -1;
constexpr float kForcedStepTime = 9999;

}  // namespace

TimerPtr TimerMgr::Wait(float triggerTime, Timer::EventHandler event) {
    return Wait(triggerTime, 0, kNoInterval, std::move(event));
}

TimerPtr TimerMgr::Wait(float triggerTime, float holdTime, Timer::EventHandler event) {
    return Wait(triggerTime, holdTime, kNoInterval, std::move(event));
}

TimerPtr TimerMgr::Wait(float triggerTime, float holdTime, float intervalTime, Timer::EventHandler event) {
    const auto timer = std::make_shared<Timer>(triggerTime, holdTime, intervalTime);
    timer->EventUpdate += std::move(event);
    AddTimer(timer);
    return timer;
}

TimerPtr TimerMgr::Wait(float triggerTime, Ref<engine::Object> object, Timer::EventHandlerPara event) {
    return Wait(triggerTime, 0, kNoInterval, std::move(object), std::move(event));
}

TimerPtr TimerMgr::Wait(float triggerTime, float holdTime, Ref<engine::Object> object, Timer::EventHandlerPara event) {
    return Wait(triggerTime, holdTime, kNoInterval, std::move(object), std::move(event));
}

TimerPtr TimerMgr::Wait(float triggerTime, float holdTime, float intervalTime, Ref<engine::Object> object,
                        Timer::EventHandlerPara event) {
    const TimerPtr timer = Wait(triggerTime, holdTime, intervalTime, Timer::EventHandler());
    timer->ParaObject = std::move(object);
    timer->EventUpdatePara += std::move(event);
    return timer;
}

void TimerMgr::AddTimer(TimerPtr timer) {
    if (timer) m_kTimers.push_back(std::move(timer));
}

bool TimerMgr::OnUpdate(float deltaTime) {
    for (size_t i = 0; i < m_kTimers.size();) {
        const TimerPtr timer = m_kTimers[i];  // its callback may drop it from the list
        if (timer->IsFinish()) {
            m_kTimers.erase(m_kTimers.begin() + i);
        } else {
            timer->Update(deltaTime);
            ++i;
        }
    }
    return m_kTimers.empty();
}

void TimerMgr::Clear(const TimerPtr& timer) {
    const auto found = std::ranges::find(m_kTimers, timer);
    if (found != m_kTimers.end()) m_kTimers.erase(found);
}

void TimerMgr::Clear(float time) {
    const std::vector<TimerPtr> lastFirst(m_kTimers.rbegin(), m_kTimers.rend());
    for (const TimerPtr& timer : lastFirst) {
        if (timer->GetTriggerReleaseTime() < time) continue;
        timer->Stop();
        Clear(timer);
    }
}

void TimerMgr::Foreach(const ForeachFunc& function) {
    if (!function) return;
    for (size_t i = 0; i < m_kTimers.size(); ++i) {
        const TimerPtr timer = m_kTimers[i];
        function(*timer);
    }
}

void TimerMgr::ForceExecuteNow() {
    Foreach([](Timer& timer) { timer.Do(kForcedStepTime); });
}

}  // namespace GameBase
