/*
 * Drives a started routine and those nested in it as a stack of coroutine handles, resuming the
 * innermost until one begins a wait, the stack empties or the run is stopped. Awaited objects call
 * Nest and BeginWait from inside that loop, and the state they leave decides its next turn.
 */
#include "platform/scene/routines/routine_run.h"

#include "platform/base/log.h"
#include "platform/scene/time.h"

namespace engine {

RoutineRun::RoutineRun(Routine routine, const Component* owner) : m_Root(std::move(routine)), m_Owner(owner) {
    Nest(m_Root.m_Handle);
}

void RoutineRun::Nest(Routine::Handle child) {
    child.promise().run = this;
    m_Stack.push_back(child);
}

void RoutineRun::BeginWait(ResumePoint point, Wait::Condition condition) {
    m_Point = point;
    m_Condition = std::move(condition);
    m_WaitFrame = Time::GetFrameCount();
    m_IsWaiting = true;
}

void RoutineRun::Resume() {
    m_IsWaiting = false;
    m_IsExecuting = true;
    // A loop rather than one routine resuming the next, so that many nested calls in a frame need no stack.
    while (!m_Stack.empty() && !m_IsWaiting && !m_IsOver) {
        const Routine::Handle innermost = m_Stack.back();
        innermost.resume();
        if (!innermost.done()) continue;
        m_Stack.pop_back();
        // With no parent left that will be resumed, nothing would rethrow the exception, so it is
        // logged here.
        const bool isUnheard = m_Stack.empty() || m_IsOver;
        if (isUnheard && innermost.promise().exception) LogFailure(innermost.promise().exception);
    }
    m_IsExecuting = false;
    if (m_Stack.empty() || m_IsOver) Release();
}

void RoutineRun::ResumeIfDue(ResumePoint point) {
    if (m_IsOver || point != m_Point) return;
    // A wait begun in frame 7 goes on in frame 8 at the earliest, even if this point comes round
    // again in frame 7.
    if (point == ResumePoint::AfterFrame && m_WaitFrame == Time::GetFrameCount()) return;

    bool isDue = true;
    m_IsExecuting = true;  // the condition, too, may stop the routine whose variables it reads
    try {
        isDue = !m_Condition || m_Condition();
    } catch (const std::exception&) {
        LogFailure(std::current_exception());
        m_IsOver = true;
    }
    m_IsExecuting = false;
    if (m_IsOver) return Release();
    if (isDue) Resume();
}

void RoutineRun::Stop() {
    m_IsOver = true;
    // A frame must not be destroyed while its code runs; Resume or ResumeIfDue releases it
    // afterwards.
    if (!m_IsExecuting) Release();
}

void RoutineRun::Release() {
    m_IsOver = true;
    m_Stack.clear();
    m_Condition = nullptr;
    // Moved out so that a destructor in the frames that calls Stop finds m_Root empty. The frames
    // die at the closing brace, after the condition that may refer to their variables.
    const Routine frames = std::move(m_Root);
}

void RoutineRun::LogFailure(const std::exception_ptr& failure) const {
    const std::string context = m_Owner ? "routine of " + TypeName(typeid(*m_Owner)) : "routine";
    RunGuarded(context, [&] { std::rethrow_exception(failure); });
}

}  // namespace engine
