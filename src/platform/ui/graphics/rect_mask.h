#pragma once

#include "platform/ui/canvas/canvas_element.h"
#include "platform/ui/events/raycast_filter.h"

namespace engine {

/// Cuts the graphics below it to its rectangle. Cheaper than `Mask`, and needs no graphic, but cannot be rotated.
class RectMask : public CanvasElement, public RaycastFilter {
public:
    /// Its own rectangle in the root canvas's space; empty outside all canvases.
    Rect GetCanvasRect() const;
    /// The part of that which the rectangle masks above leave.
    Rect GetClipRect() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& camera) override;
};

}  // namespace engine
