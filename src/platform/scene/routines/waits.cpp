/*
 * Builds the waits a routine can await, each a resume point with an optional condition. Awaiting
 * one may first test the condition and go straight on; otherwise the condition moves into the
 * routine's run, which tests it whenever its resume point comes.
 */
#include "platform/scene/routines/waits.h"

#include "platform/os/clocks.h"
#include "platform/scene/async_operation.h"
#include "platform/scene/routines/routine_run.h"
#include "platform/scene/time.h"

namespace engine {
namespace {

Wait WaitOnClock(double (*now)(), float seconds) {
    const double due = now() + seconds;
    // Waiting 0.5 s from time 10 with frames of 0.2 s ends at 10.6, the first frame not before
    // 10.5. The negated comparison also ends the wait at once if the deadline is NaN.
    return Wait(ResumePoint::AfterFrame, [now, due] { return !(now() < due); });
}

}  // namespace

Wait::Wait(ResumePoint point, Condition condition, bool mayBeOverAtOnce)
    : m_Point(point), m_Condition(std::move(condition)), m_MayBeOverAtOnce(mayBeOverAtOnce) {}

bool Wait::await_ready() const {
    // An empty condition must not come with m_MayBeOverAtOnce, since it is called here untested.
    return m_MayBeOverAtOnce && m_Condition();
}

void Wait::await_suspend(Routine::Handle routine) {
    routine.promise().run->BeginWait(m_Point, std::move(m_Condition));
}

Wait NextFrame() {
    return Wait(ResumePoint::AfterFrame);
}

Wait WaitForSeconds(float seconds) {
    return WaitOnClock(Time::GetPreciseTime, seconds);
}

Wait WaitForSecondsRealtime(float seconds) {
    return WaitOnClock(Clocks::RealSeconds, seconds);
}

Wait WaitForFixedUpdate() {
    return Wait(ResumePoint::AfterFixedStep);
}

Wait WaitForEndOfFrame() {
    return Wait(ResumePoint::EndOfFrame);
}

Wait WaitFor(std::shared_ptr<const AsyncOperation> operation) {
    // A null operation counts as done, so awaiting it does not suspend.
    const auto isDone = [operation = std::move(operation)] { return !operation || operation->IsDone(); };
    return Wait(ResumePoint::AfterFrame, isDone, true);
}

Wait WaitFor(RoutineHandle routine) {
    const auto isOver = [routine = std::move(routine)] { return !routine.IsRunning(); };
    return Wait(ResumePoint::AfterFrame, isOver, true);
}

}  // namespace engine
