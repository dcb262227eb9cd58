/*
 * Drives a component's life cycle and ties its routines, delayed calls and steps to it. Changes to
 * the flags end in `Refresh`, which compares what should be running with `m_IsRunning` and calls
 * the hooks for the difference. Hooks may change the same flags and so re-enter `Refresh`, which
 * is why state is written before each hook is called.
 */
#include "platform/scene/component.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/single.h"
#include "platform/scene/engine.h"
#include "platform/scene/loop/delayed_calls.h"
#include "platform/scene/loop/step_lists.h"
#include "platform/scene/routines/routine_scheduler.h"
#include "platform/scene/transform.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    m_IsEnabled = enabled;
    // Before the component is attached just the flag is kept, and a later `Refresh` acts on it.
    if (m_GameObject) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_IsDying || m_GameObject->m_IsDying || Engine::IsShuttingDown()) return {};
    if (!m_GameObject->IsActiveInHierarchy()) {
        Log::Error("{0} cannot start a routine: \"{1}\" is inactive", TypeName(typeid(*this)), m_GameObject->GetPath());
        return {};
    }
    // Set before the start, because the routine runs to its first wait at once and may itself stop
    // all routines.
    m_HasRoutines = true;
    return Single<RoutineScheduler>().Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
    if (!m_HasRoutines) return;
    m_HasRoutines = false;
    Single<RoutineScheduler>().StopAllOf(*this);
}

void Component::Invoke(std::string name, float delay, std::function<void()> action) {
    // An interval of 0 stands for a single call.
    InvokeRepeating(std::move(name), delay, 0, std::move(action));
}

void Component::InvokeRepeating(std::string name, float delay, float interval, std::function<void()> action) {
    Single<DelayedCalls>().Add(*this, std::move(name), delay, interval, std::move(action));
}

void Component::CancelInvoke(std::string_view name) {
    Single<DelayedCalls>().Cancel(*this, name);
}

bool Component::IsInvoking(std::string_view name) const {
    return Single<DelayedCalls>().Has(*this, name);
}

void Component::WatchTransform() {
    std::vector<Component*>& watchers = transform().m_Watchers;
    if (!IsDestroyed() && std::ranges::find(watchers, this) == watchers.end()) watchers.push_back(this);
}

void Component::OnFixedStep() {
    Single<StepLists>().RemoveForGood(*this, StepKind::Fixed);
}

void Component::OnFrame() {
    Single<StepLists>().RemoveForGood(*this, StepKind::Frame);
}

void Component::OnLateFrame() {
    Single<StepLists>().RemoveForGood(*this, StepKind::Late);
}

void Component::Refresh() {
    // A lambda and not a stored value, since `OnCreate` may deactivate or destroy the object and
    // the answer is needed again afterwards.
    const auto isLive = [this] { return m_GameObject->IsActiveInHierarchy() && !m_IsDying; };
    if (!isLive()) StopAllRoutines();
    if (isLive() && !m_IsCreated) {
        m_IsCreated = true;
        m_IsInCreate = true;
        Call(&Component::OnCreate);
        m_IsInCreate = false;
    }

    // If `OnCreate` calls `SetEnabled`, the nested pass stops here, and `OnEnabled` waits until
    // `OnCreate` has returned.
    const bool shouldRun = isLive() && m_IsEnabled && !m_IsInCreate;
    if (shouldRun == m_IsRunning) return;
    // Enlisting comes before `OnEnabled` for the sake of re-entry: if that hook disables the
    // component, the nested pass removes it from the lists and calls `OnDisabled`. Enlisting
    // afterwards would leave a disabled component stepping.
    m_IsRunning = shouldRun;
    if (shouldRun) {
        // Every object has a plain transform, and none of those steps.
        if (typeid(*this) != typeid(Transform)) Single<StepLists>().Enlist(*this);
        Call(&Component::OnEnabled);
    } else {
        Single<StepLists>().Remove(*this);
        Call(&Component::OnDisabled);
    }
}

bool Component::TearDown() {
    if (m_IsDying) return false;
    // Makes `Refresh` see the component as no longer live, so it stops the routines and, if it was
    // running, calls `OnDisabled` before `OnDestroy`.
    m_IsDying = true;
    Refresh();
    if (m_IsCreated) Call(&Component::OnDestroy);
    return true;
}

void Component::Dispose() {
    // `IsDestroyed` is asked after `TearDown`, whose hooks may have destroyed the component
    // already.
    if (!TearDown() || IsDestroyed()) return;
    std::erase(transform().m_Watchers, this);
    std::erase(m_GameObject->m_Components, this);
    Bury();
}

void Component::LogFailure(const std::exception& exception) const {
    Log::Exception(Format("{0} on \"{1}\"", TypeName(typeid(*this)), m_GameObject->GetPath()), exception);
}

}  // namespace engine
