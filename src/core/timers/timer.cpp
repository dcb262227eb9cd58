#include "core/timers/timer.h"

namespace GameBase {
namespace {

constexpr double kTriggerTolerance = 0.00001;

}  // namespace

Timer::Timer(float triggerTime, float holdTime, float intervalTime) {
    Restart(triggerTime, holdTime, intervalTime);
}

void Timer::Restart(float triggerTime, float holdTime, float intervalTime) {
    ResetTriggerTime(triggerTime);
    ResetHoldTime(holdTime);
    m_fIntervalTime = intervalTime;
    m_fCurIntervalTime = intervalTime;  // full, so that the first step falls on the trigger
    m_bTricking = true;
    m_bInit = false;
    m_bEnd = false;
}

void Timer::ResetTriggerTime(float time) {
    m_fTriggerTime = time;
    m_fCurTriggerTime = 0;
}

void Timer::ResetHoldTime(float time) {
    m_fHoldTime = time;
    m_fCurHoldTime = 0;
}

void Timer::Update(float deltaTime) {
    if (!m_bTricking) return;
    const bool isWaiting = m_fCurTriggerTime + kTriggerTolerance < m_fTriggerTime;
    if (!isWaiting) {
        AdvanceHold(deltaTime);
        if (m_fIntervalTime > kTolerance) {
            RunIntervalSteps(deltaTime);
        } else {
            Do(deltaTime);
        }
    }
    m_fCurTriggerTime += deltaTime;
}

void Timer::AdvanceHold(float deltaTime) {
    if (m_fHoldTime + kTolerance < 0) return;
    if (m_fCurHoldTime + kTolerance >= m_fHoldTime) {
        m_bTricking = false;
        m_fCurIntervalTime -= m_fCurHoldTime - m_fHoldTime;
    }
    m_fCurHoldTime += deltaTime;
}

void Timer::RunIntervalSteps(float deltaTime) {
    // A step may restart the timer without an interval, which would never use the accumulator up.
    while (m_fIntervalTime > kTolerance && m_fCurIntervalTime + kTolerance >= m_fIntervalTime) {
        m_fCurIntervalTime -= m_fIntervalTime;
        Do(m_fIntervalTime);
    }
    m_fCurIntervalTime += deltaTime;
}

void Timer::Do(float deltaTime) {
    if (!std::exchange(m_bInit, true)) {
        OnInit();
        EventInit();
    }
    OnUpdate(deltaTime);
    EventUpdate();
    EventUpdatePara(ParaObject);
    if (!m_bTricking && !std::exchange(m_bEnd, true)) {
        OnEnd();
        EventEnd();
    }
}

}  // namespace GameBase
