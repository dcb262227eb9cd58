#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/routines/routine.h"

namespace engine {

class Transform;
template <class T>
class Fields;

/// Behaviour or data attached to a `GameObject`. Subclasses override the life-cycle hooks, list their authored fields
/// in `Describe`, and register themselves in their source file (see `RegisterComponent`). A constructor must not touch
/// the object, which is attached afterwards. An exception ends one hook's call and is logged.
class Component : public Object {
public:
    static void Describe(Fields<Component>&) {}

    /// The object's name.
    const std::string& GetName() const final { return m_GameObject->GetName(); }
    void SetName(std::string name) final { m_GameObject->SetName(std::move(name)); }

    GameObject& gameObject() const { return *m_GameObject; }
    Transform& transform() const { return m_GameObject->transform(); }

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool enabled);
    /// True from the start of `OnEnabled` to the start of `OnDisabled`.
    bool IsActiveAndEnabled() const { return m_IsRunning; }

    template <class T>
    Ref<T> GetComponent() const {
        return m_GameObject->GetComponent<T>();
    }

    /// Runs the routine to its first wait. It ends when this component is destroyed or its object deactivated, but
    /// not when the component is merely disabled. On an inactive object it is refused, with an error in the log.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `action` after `delay` seconds of game time, also while inactive, unless destroyed or cancelled by name.
    void Invoke(std::string name, float delay, std::function<void()> action);
    void InvokeRepeating(std::string name, float delay, float interval, std::function<void()> action);
    /// An empty name means all of this component's calls.
    void CancelInvoke(std::string_view name = {});
    bool IsInvoking(std::string_view name = {}) const;

    /// Follows writes through the field table: after loading and after copying (both before `OnCreate`, on templates
    /// too), and after a clip or a tween has set a field by name.
    virtual void OnFieldsChanged() {}

protected:
    Component() = default;

    /// Once, as soon as the object is active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnabled() {}
    /// Once, while enabled, before the first step.
    virtual void OnFirstFrame() {}
    virtual void OnDisabled() {}
    /// Only after an `OnCreate`. Handles to the object and its children are still true.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    /// This object or one above it has a new parent. Like the next three, it comes only after `OnCreate`.
    virtual void OnParentChanged() {}
    /// A child came, went or changed its place among its siblings.
    virtual void OnChildrenChanged() {}
    /// The object's rectangle has a new size; the UI toolkit sends it.
    virtual void OnRectChanged() {}
    /// After `WatchTransform`: the world matrix is out of date. It comes once until that matrix is read again, in the
    /// middle of the change: only take note here.
    virtual void OnTransformChanged() {}
    void WatchTransform();

    /// Lower orders step first; equal ones in the order they were enabled.
    virtual int StepOrder() const { return 0; }

    void Dispose() override;

private:
    friend class GameObject;
    friend class Transform;
    friend class Scene;
    friend class StepLists;

    // These three drop the component from their list, which is how the loop learns who overrides them.
    virtual void OnFixedStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    /// Calls the hooks that bring the component in line with its flags and its object's. Safe to re-enter.
    void Refresh();
    /// Runs the last hooks; returns false when it had done so already.
    bool TearDown();
    template <class... Args>
    void Call(void (Component::*hook)(Args...), Args... args);
    void LogFailure(const std::exception& exception) const;

    static constexpr int kUnlisted = -1;
    static constexpr int kNotOverridden = -2;

    GameObject* m_GameObject = nullptr;
    std::array<int, 3> m_StepPlaces = {kUnlisted, kUnlisted, kUnlisted};
    bool m_IsEnabled : 1 = true;
    bool m_IsCreated : 1 = false;
    bool m_IsInCreate : 1 = false;
    bool m_IsRunning : 1 = false;
    bool m_IsStarted : 1 = false;
    bool m_IsDying : 1 = false;
    bool m_HasRoutines : 1 = false;
};

template <class... Args>
void Component::Call(void (Component::*hook)(Args...), Args... args) {
    try {
        (this->*hook)(args...);
    } catch (const std::exception& exception) {
        LogFailure(exception);
    }
}

}  // namespace engine
