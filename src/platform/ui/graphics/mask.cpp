/*
 * Invalidates the canvas stack when a setting of the mask changes, and tests raycasts against the
 * mask's whole rectangle, so a point where its graphic has no pixels still counts as inside.
 */
#include "platform/ui/graphics/mask.h"

#include "platform/ui/canvas/canvas_stack.h"
#include "platform/ui/rect/rect_utility.h"

namespace engine {
namespace {

const RegisterComponent<Mask> kMaskType("Mask");

}  // namespace

void Mask::Describe(Fields<Mask>& fields) {
    fields.Add("showMaskGraphic", &Mask::m_ShowsGraphic);
}

void Mask::SetShowMaskGraphic(bool shows) {
    if (Change(m_ShowsGraphic, shows)) CanvasStack::Invalidate();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& camera) {
    return RectUtility::ContainsScreenPoint(rectTransform(), screenPoint, camera);
}

void Mask::OnFieldsChanged() {
    CanvasStack::Invalidate();
}

}  // namespace engine
