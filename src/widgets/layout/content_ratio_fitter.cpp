#include "widgets/layout/content_ratio_fitter.h"

#include "platform/ui/rect/rect_utility.h"

using namespace engine;

namespace {

const RegisterComponent<ContentRatioFitter> kRatioFitterType("ContentRatioFitter");

}  // namespace

void ContentRatioFitter::Describe(Fields<ContentRatioFitter>& fields) {
    fields.Include<ParentFitter>()
        .Add("_useAnchors", &ContentRatioFitter::_useAnchors)
        .Add("_horLimit", &ContentRatioFitter::_horLimit)
        .Add("_verLimit", &ContentRatioFitter::_verLimit);
}

Rect ContentRatioFitter::CalculateRelativeRect(const RectTransform& parent, const Ref<RectTransform>& child) {
    return child ? RectUtility::RectIn(parent, *child) : Rect();
}

void ContentRatioFitter::Fit(int axis, const RectTransform& parent) {
    const Limit limit = axis == 0 ? _horLimit : _verLimit;
    const float whole = parent.GetSizeDelta()[axis];
    const float preferred = Layout::GetPreferredSize(rectTransform(), axis);
    rectTransform().SetSizeWithCurrentAnchors(axis, Mathf::Clamp(preferred, whole * limit.Min, whole * limit.Max));
    if (_useAnchors) TurnIntoAnchors(axis, parent);
}

void ContentRatioFitter::TurnIntoAnchors(int axis, const RectTransform& parent) const {
    RectTransform& own = rectTransform();
    const Rect whole = parent.GetRect();
    const Vector3 scale = own.GetLossyScale();
    if (scale.x == 0 || scale.y == 0 || whole.Size()[axis] == 0) return;

    const Rect place = CalculateRelativeRect(parent, own);
    Vector2 anchorMin = own.GetAnchorMin();
    Vector2 anchorMax = own.GetAnchorMax();
    Vector2 offsetMin = own.GetOffsetMin();
    Vector2 offsetMax = own.GetOffsetMax();
    anchorMin[axis] = (place.Min() - whole.Min())[axis] / whole.Size()[axis];
    anchorMax[axis] = (place.Max() - whole.Min())[axis] / whole.Size()[axis];
    offsetMin[axis] = 0;
    offsetMax[axis] = 0;
    // Writing what is there already would resize the rectangle in between, and ask for a new pass every frame.
    const bool isSettled =
        Vector2::Approximately(anchorMin, own.GetAnchorMin()) && Vector2::Approximately(anchorMax, own.GetAnchorMax());
    if (isSettled) return;
    own.SetAnchors(anchorMin, anchorMax);
    own.SetOffsets(offsetMin, offsetMax);
}
