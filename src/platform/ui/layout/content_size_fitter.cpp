/*
 * Resizes its own rectangle, one axis at a time, to the minimum or preferred size that the layout
 * sources on its object report.
 */
#include "platform/ui/layout/content_size_fitter.h"

namespace engine {
namespace {

const RegisterComponent<ContentSizeFitter> kContentSizeFitterType("ContentSizeFitter");

}  // namespace

EnumNames NamesOf(FitMode) {
    using enum FitMode;
    return {{"Unconstrained", Unconstrained}, {"MinSize", MinSize}, {"PreferredSize", PreferredSize}};
}

void ContentSizeFitter::Describe(Fields<ContentSizeFitter>& fields) {
    fields.Add("horizontalFit", &ContentSizeFitter::m_HorizontalFit)
        .Add("verticalFit", &ContentSizeFitter::m_VerticalFit);
}

void ContentSizeFitter::ApplyLayout(int axis) {
    // An unconstrained axis keeps its present size, even when the other one is fitted.
    if (GetFit(axis) == FitMode::Unconstrained) return;
    RectTransform& rect = rectTransform();
    const bool wantsLeast = GetFit(axis) == FitMode::MinSize;
    // The preferred size already includes the minimum, so it needs no clamp here.
    rect.SetSizeWithCurrentAnchors(axis,
                                   wantsLeast ? Layout::GetMinSize(rect, axis) : Layout::GetPreferredSize(rect, axis));
}

}  // namespace engine
