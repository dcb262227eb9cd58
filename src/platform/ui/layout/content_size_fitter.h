#pragma once

#include "platform/ui/layout/layout_component.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

EnumNames NamesOf(FitMode);

/// Sizes its rectangle to what the text, image or group on its object asks for.
class ContentSizeFitter : public LayoutComponent, public LayoutController {
public:
    static void Describe(Fields<ContentSizeFitter>& fields);

    FitMode GetFit(int axis) const { return axis == 0 ? m_HorizontalFit : m_VerticalFit; }
    void SetFit(int axis, FitMode mode) { SetProperty(axis == 0 ? m_HorizontalFit : m_VerticalFit, mode); }

    void ApplyLayout(int axis) override;

private:
    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
};

}  // namespace engine
