#pragma once

#include "platform/scene/common.h"
#include "platform/ui/layout/layout_component.h"

/// The base of the fitters that measure their object against its parent's size delta.
class ParentFitter : public engine::LayoutComponent, public engine::LayoutController {
public:
    static void Describe(Fields<ParentFitter>& fields) {
        fields.Add("_horFit", &ParentFitter::_horFit).Add("_verFit", &ParentFitter::_verFit);
    }

    void ApplyLayout(int axis) final {
        const engine::RectTransform* _parent = rectTransform().GetParentRect();
        if (_parent && (axis == 0 ? _horFit : _verFit)) Fit(axis, *_parent);
    }

private:
    virtual void Fit(int axis, const engine::RectTransform& parent) = 0;

    bool _horFit = false;
    bool _verFit = false;
};
