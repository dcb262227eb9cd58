/*
 * Keeps started runs in a list and passes a resume point to each in turn; an ended run stays
 * listed until the next Resume pass erases it.
 */
#include "platform/scene/routines/routine_scheduler.h"

namespace engine {

RoutineHandle RoutineScheduler::Start(Routine routine, const Component* owner) {
    const auto run = std::make_shared<RoutineRun>(std::move(routine), owner);
    m_Runs.push_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    const size_t count = m_Runs.size();
    for (size_t i = 0; i < count; ++i) {
        if (m_Runs[i]->BelongsTo(owner)) m_Runs[i]->Stop();
    }
}

void RoutineScheduler::StopAll() {
    // The size is read afresh each turn, so that routines started by the stopping are stopped too.
    for (size_t i = 0; i < m_Runs.size(); ++i) m_Runs[i]->Stop();
}

void RoutineScheduler::Resume(ResumePoint point) {
    // Runs started during this pass are first asked in the next one.
    const size_t count = m_Runs.size();
    for (size_t i = 0; i < count; ++i) m_Runs[i]->ResumeIfDue(point);
    std::erase_if(m_Runs, [](const auto& run) { return !run->IsRunning(); });
}

}  // namespace engine
