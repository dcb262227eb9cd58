#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routines/waits.h"

namespace engine {

/// One started routine, with the routines nested in it.
class RoutineRun {
public:
    /// `owner` is null for a detached routine.
    RoutineRun(Routine routine, const Component* owner);
    ~RoutineRun() { Stop(); }

    bool IsRunning() const { return !m_IsOver; }
    bool BelongsTo(const Component& component) const { return m_Owner == &component; }

    /// Runs to the next wait.
    void Resume();
    void ResumeIfDue(ResumePoint point);
    void Stop();

    // What the awaited objects tell it.
    void Nest(Routine::Handle child);
    void BeginWait(ResumePoint point, Wait::Condition condition);

private:
    void Release();
    void LogFailure(const std::exception_ptr& failure) const;

    Routine m_Root;
    std::vector<Routine::Handle> m_Stack;  // the innermost last; each is owned by the one before it
    const Component* m_Owner;
    ResumePoint m_Point = ResumePoint::AfterFrame;
    Wait::Condition m_Condition;
    int m_WaitFrame = 0;
    bool m_IsWaiting = false;
    bool m_IsExecuting = false;
    bool m_IsOver = false;
};

}  // namespace engine
