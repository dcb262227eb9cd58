/*
 * Computes one side of an element from its other side and a standard size.
 */
#include "core/ui/adaptation/rect_fixed_scale.h"

#include "platform/ui/rect/rect_transform.h"

namespace {

const RegisterComponent<RectFixedScale> kRectFixedScaleType("RectFixedScale");

}  // namespace

void RectFixedScale::Describe(Fields<RectFixedScale>& fields) {
    fields.Add("StandSize", &RectFixedScale::StandSize).Add("BaseOnWidth", &RectFixedScale::BaseOnWidth);
}

void RectFixedScale::OnEnabled() {
    const auto _rect = GetComponent<engine::RectTransform>();
    // Axis 0 is the width and 1 the height. With a standard of 16 by 9 and the width kept, a width
    // of 800 gives a height of 450.
    const int kept = BaseOnWidth ? 0 : 1;
    const int fitted = 1 - kept;
    if (!_rect || StandSize[kept] == 0) return;
    _rect->SetSizeWithCurrentAnchors(fitted, _rect->GetRect().Size()[kept] * StandSize[fitted] / StandSize[kept]);
}
