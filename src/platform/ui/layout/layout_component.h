#pragma once

#include "platform/ui/layout/layout.h"
#include "platform/ui/ui_component.h"

namespace engine {

/// The base of groups, fitters and size overrides: it schedules the layout pass whenever something about it changes.
class LayoutComponent : public UiComponent {
public:
    void OnFieldsChanged() override { SetDirty(); }

protected:
    void OnEnabled() override { SetDirty(); }
    void OnDisabled() override { Layout::MarkForRebuild(rectTransform()); }
    void OnParentChanged() override { SetDirty(); }
    void OnRectChanged() override { SetDirty(); }

    void SetDirty() {
        if (IsActiveAndEnabled()) Layout::MarkForRebuild(rectTransform());
    }

    template <class T>
    void SetProperty(T& field, const std::type_identity_t<T>& value) {
        if (Change(field, value)) SetDirty();
    }
};

}  // namespace engine
