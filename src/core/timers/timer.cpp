/*
 * Drives a timer through delay, steps and end. Each update first checks the delay, then the hold
 * time, and only then runs steps, so the step that uses the hold up already knows that it is the
 * last. One flag, `m_bTricking`, says whether the timer still runs, and a finished timer ignores
 * updates until it is restarted.
 */
#include "core/timers/timer.h"

namespace GameBase {
namespace {

constexpr double kTriggerTolerance = 0.00001;

}  // namespace

Timer::Timer(float _fTriggerTime, float _fHoldTime, float _fIntervalTime) {
    Restart(_fTriggerTime, _fHoldTime, _fIntervalTime);
}

void Timer::Restart(float _fTriggerTime, float _fHoldTime, float _fIntervalTime) {
    ResetTriggerTime(_fTriggerTime);
    ResetHoldTime(_fHoldTime);
    m_fIntervalTime = _fIntervalTime;
    m_fCurIntervalTime = _fIntervalTime;  // full, so that the first step falls on the trigger
    m_bTricking = true;
    m_bInit = false;
    m_bEnd = false;
}

void Timer::ResetTriggerTime(float time) {
    m_fTriggerTime = time;
    m_fCurTriggerTime = 0;
}

// Counts the new hold from now, but does not revive a timer that has finished.
void Timer::ResetHoldTime(float time) {
    m_fHoldTime = time;
    m_fCurHoldTime = 0;
}

void Timer::Update(float _fDeltaTime) {
    if (!m_bTricking) return;
    // Summed float deltas may land just short of the trigger time; the tolerance saves waiting one
    // more update.
    const bool isWaiting = m_fCurTriggerTime + kTriggerTolerance < m_fTriggerTime;
    if (!isWaiting) {
        AdvanceHold(_fDeltaTime);
        if (m_fIntervalTime > kTolerance) {
            RunIntervalSteps(_fDeltaTime);
        } else {
            Do(_fDeltaTime);
        }
    }
    m_fCurTriggerTime += _fDeltaTime;
}

// A hold of 0 is used up at the first due update, which gives exactly one step when there is no
// interval.
void Timer::AdvanceHold(float _fDeltaTime) {
    if (m_fHoldTime + kTolerance < 0) return;
    if (m_fCurHoldTime + kTolerance >= m_fHoldTime) {
        m_bTricking = false;
        // Takes back the time past the hold's end, so that no step due after it runs. With
        // interval 0.5, hold 1 and an update of 1.6, the accumulator drops from 1.6 to 1.0, and
        // two steps remain instead of three.
        m_fCurIntervalTime -= m_fCurHoldTime - m_fHoldTime;
    }
    m_fCurHoldTime += _fDeltaTime;
}

void Timer::RunIntervalSteps(float _fDeltaTime) {
    // A step may restart the timer without an interval, which would never use the accumulator up.
    while (m_fIntervalTime > kTolerance && m_fCurIntervalTime + kTolerance >= m_fIntervalTime) {
        m_fCurIntervalTime -= m_fIntervalTime;
        Do(m_fIntervalTime);
    }
    m_fCurIntervalTime += _fDeltaTime;
}

void Timer::Do(float _fDeltaTime) {
    // The flag is set before the handlers run, so a nested step cannot initialise twice.
    if (!std::exchange(m_bInit, true)) {
        OnInit();
        EventInit();
    }
    OnUpdate(_fDeltaTime);
    EventUpdate();
    EventUpdatePara(ParaObject);
    // A handler that restarts the timer sets `m_bTricking` again, and the end is then not
    // reported.
    if (!m_bTricking && !std::exchange(m_bEnd, true)) {
        OnEnd();
        EventEnd();
    }
}

}  // namespace GameBase
