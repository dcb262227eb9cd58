#pragma once

#include <memory>
#include <vector>

#include "platform/scene/routines/routine_run.h"

namespace engine {

/// All running routines, resumed in the order they were started.
class RoutineScheduler {
public:
    ~RoutineScheduler() { StopAll(); }

    RoutineHandle Start(Routine routine, const Component* owner);
    void StopAllOf(const Component& owner);
    void StopAll();
    void Resume(ResumePoint point);

private:
    // Walked by index, since routines start others; only `Resume` removes entries.
    std::vector<std::shared_ptr<RoutineRun>> m_Runs;
};

}  // namespace engine
