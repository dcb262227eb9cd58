/*
 * Joins awaited routines to the run that drives them: awaiting pushes the child on the run's stack
 * without resuming it, and the child's stored exception is rethrown in the parent.
 */
#include "platform/scene/routines/routine.h"

#include "platform/base/single.h"
#include "platform/scene/routines/routine_scheduler.h"

namespace engine {

void Routine::await_suspend(Handle parent) const {
    parent.promise().run->Nest(m_Handle);
}

void Routine::await_resume() const {
    if (m_Handle.promise().exception) std::rethrow_exception(m_Handle.promise().exception);
}

bool RoutineHandle::IsRunning() const {
    // The lock fails once the run is freed, which counts as ended.
    const auto run = m_Run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto run = m_Run.lock()) run->Stop();
}

RoutineHandle StartDetachedRoutine(Routine routine) {
    return Single<RoutineScheduler>().Start(std::move(routine), nullptr);
}

}  // namespace engine
