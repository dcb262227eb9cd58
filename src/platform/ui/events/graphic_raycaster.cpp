/*
 * Finds the graphics of one canvas that lie under a screen point and appends a hit for each.
 * Candidates come from the items batched for drawing, whose order also gives the depth, so hits
 * are added with rising depth and are not sorted here.
 */
#include "platform/ui/events/graphic_raycaster.h"

#include "platform/base/single.h"
#include "platform/ui/canvas/canvas_batcher.h"
#include "platform/ui/canvas/canvas_stack.h"
#include "platform/ui/rect/rect_utility.h"

namespace engine {
namespace {

const RegisterComponent<GraphicRaycaster> kGraphicRaycasterType("GraphicRaycaster");

struct Target {
    Ref<Graphic> graphic;
    int depth;
};

/// The graphics of that very canvas which take hits, numbered through all canvases in hierarchy order.
std::vector<Target> TargetsOf(const Canvas& canvas) {
    const Canvas& own = canvas.GetSortingCanvas();
    int depth = 0;
    for (const Ref<Canvas>& sorting : Single<CanvasStack>().GetSortingCanvases()) {
        if (sorting == &own) break;
        // Depth counts on from canvas to canvas: after canvases with 10 and 5 items, the third
        // starts at 15.
        depth += static_cast<int>(sorting->GetBatcher().GetItems().size());
    }

    std::vector<Target> targets;
    for (const CanvasItem& item : own.GetBatcher().GetItems()) {
        // Nested canvases can share one batcher, so items of other canvases are left out. They
        // still raise the depth, as do mask ends.
        const bool isOwn = item.canvas == &canvas && item.role != CanvasItem::Role::MaskEnd;
        if (isOwn && item.graphic && item.graphic->IsRaycastTarget()) targets.push_back({item.graphic, depth});
        ++depth;
    }
    return targets;
}

float DistanceOf(const Canvas& canvas, const Ref<Camera>& camera) {
    if (!camera) return 0;
    const Transform& eye = camera->transform();
    // Measured along the view direction, not in a straight line: for an eye at the origin looking
    // along z, a canvas at (3, 0, 10) is 10 away.
    return Vector3::Dot(canvas.GetSortingPosition() - eye.GetPosition(), eye.GetForward());
}

}  // namespace

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
    const Canvas* canvas = FindEnabled<Canvas>(gameObject());
    if (!canvas) return;
    const Ref<Camera> camera = canvas->GetEventCamera();
    const bool isSeen = camera && camera->IsActiveAndEnabled() && camera->GetPixelRect().Contains(screenPoint);
    // An overlay needs no camera; other canvases need an active one whose pixel area contains the
    // point.
    if (!isSeen && !canvas->IsOverlay()) return;

    for (const auto& [graphic, depth] : TargetsOf(*canvas)) {
        if (!graphic || !graphic->Raycast(screenPoint, camera)) continue;
        // If no world point is found, the hit still counts and reports a default position.
        const auto point = RectUtility::ScreenPointToWorldPoint(graphic->rectTransform(), screenPoint, camera);
        hits.push_back({.gameObject = graphic->gameObject(),
                        .raycaster = this,
                        .camera = camera,
                        .worldPosition = point.value_or(Vector3()),
                        .distance = DistanceOf(*canvas, camera),
                        .sortingLayer = canvas->GetSortingLayerValue(),
                        .sortingOrder = canvas->GetSortingOrder(),
                        .depth = depth});
    }
}

}  // namespace engine
