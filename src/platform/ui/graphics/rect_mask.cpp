/*
 * Computes the clip rectangle of a mask by intersecting its own rectangle with those of the
 * enabled masks above it, up to the sorting canvas, in the root canvas's space.
 */
#include "platform/ui/graphics/rect_mask.h"

#include "platform/ui/canvas/canvas.h"
#include "platform/ui/rect/rect_utility.h"

namespace engine {
namespace {

const RegisterComponent<RectMask> kRectMaskType("RectMask");

}  // namespace

Rect RectMask::GetCanvasRect() const {
    const Canvas* canvas = GetCanvas();
    if (!canvas) return {};
    transform().LocalToWorldMatrix();  // reading it is what asks for the next notice of a move
    return RectUtility::RectIn(canvas->GetRootCanvas().transform(), rectTransform());
}

Rect RectMask::GetClipRect() const {
    const Canvas* canvas = GetCanvas();
    if (!canvas) return {};

    Rect clip = GetCanvasRect();
    const Transform* top = &canvas->GetSortingCanvas().transform();
    // The step up comes before the lookup, so a mask on the sorting canvas's own object still
    // counts, while one above it does not.
    for (const Transform* node = &transform(); node != top;) {
        node = node->GetParent().Get();
        const RectMask* outer = FindEnabled<RectMask>(node->gameObject());
        if (outer) clip = clip.Intersection(outer->GetCanvasRect());
    }
    return clip;
}

bool RectMask::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& camera) {
    return RectUtility::ContainsScreenPoint(rectTransform(), screenPoint, camera);
}

}  // namespace engine
