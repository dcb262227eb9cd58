#pragma once

#include <memory>
#include <vector>

#include "platform/render/cameras/camera.h"

namespace engine {

class Raycaster;

/// One object under a pointer.
struct RaycastResult {
    Ref<GameObject> gameObject;  // none: nothing was hit
    Ref<Raycaster> raycaster;
    Ref<Camera> camera;  // none on an overlay
    Vector3 worldPosition;
    float distance = 0;  // from the camera; for a graphic, that of its canvas
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;  // among graphics; greater ones are drawn later
};

/// What every UI event carries.
struct EventData : std::enable_shared_from_this<EventData> {
    virtual ~EventData() = default;

    void Use() { used = true; }

    /// Keeps the event system from also reading this frame's keys as submit or cancel.
    bool used = false;
};

enum class PointerButton { Left, Right, Middle };

/// The state of one pointer, from its press to its release. Positions are screen pixels.
struct PointerEventData : EventData {
    Ref<Camera> GetPressEventCamera() const { return pointerPressRaycast.camera; }
    Ref<Camera> GetEnterEventCamera() const { return pointerCurrentRaycast.camera; }

    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;  // since the last event
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int clickCount = 0;
    float clickTime = 0;
    bool dragging = false;
    bool eligibleForClick = false;  // a handler clears it to cancel the click
    bool useDragThreshold = true;

    Ref<GameObject> pointerEnter;          // what the pointer is over
    Ref<GameObject> pointerPress;          // what took the press
    Ref<GameObject> pointerDrag;           // what takes the drag; a handler may hand it on
    std::vector<Ref<GameObject>> hovered;  // `pointerEnter` and its ancestors
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
};

}  // namespace engine
