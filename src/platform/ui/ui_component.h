#pragma once

#include "platform/scene/component_type.h"
#include "platform/ui/rect/rect_transform.h"

namespace engine {

/// The base of components that live on a rectangle. An override of a life-cycle hook calls its base's.
class UiComponent : public Component {
public:
    /// Upgrades a plain transform.
    RectTransform& rectTransform() const { return RectTransform::Of(gameObject()); }

    /// The canvas above has another scale, or is another canvas.
    virtual void OnCanvasChanged() {}
    /// A `CanvasGroup` here or above lets more or less through.
    virtual void OnCanvasGroupChanged() {}

protected:
    void OnCreate() override { rectTransform(); }

    /// Stores the value and returns whether it differs from what was there.
    template <class T>
    static bool Change(T& field, const std::type_identity_t<T>& value) {
        if (field == value) return false;
        field = value;
        return true;
    }
};

/// The object's first enabled component of a class or an interface; null when it has none.
template <class T>
T* FindEnabled(const GameObject& object) {
    for (Component* component : object.AllComponents()) {
        T* match = component->IsEnabled() ? dynamic_cast<T*>(component) : nullptr;
        if (match) return match;
    }
    return nullptr;
}

/// Calls `visit` with each of the object's enabled components of a class or an interface. They may come and go
/// meanwhile.
template <class T, class Visit>
void ForEachEnabled(const GameObject& object, Visit visit) {
    if (!FindEnabled<T>(object)) return;
    const std::vector<Component*> snapshot = object.AllComponents();
    for (Component* component : snapshot) {
        T* match = component->IsEnabled() && !component->IsDestroyed() ? dynamic_cast<T*>(component) : nullptr;
        if (match) visit(*match);
    }
}

/// Runs a hook on the enabled UI components of the object and its active descendants.
void NotifySubtree(const GameObject& object, void (UiComponent::*hook)());

}  // namespace engine
