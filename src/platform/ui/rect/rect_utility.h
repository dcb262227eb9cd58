#pragma once

#include <optional>

#include "platform/render/cameras/camera.h"
#include "platform/ui/rect/rect_transform.h"

namespace engine {

/// Between the screen and rectangles. The camera is none for an overlay canvas, whose world is the screen.
namespace RectUtility {

/// None when the point's ray misses the rectangle's plane. The result may lie outside the rectangle.
std::optional<Vector3> ScreenPointToWorldPoint(const RectTransform& rect, Vector2 screen, const Ref<Camera>& camera);
std::optional<Vector2> ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screen, const Ref<Camera>& camera);
bool ContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Ref<Camera>& camera);
Vector2 WorldToScreenPoint(const Ref<Camera>& camera, Vector3 world);

/// The box around `rect` alone, in the local space of `space`.
Rect RectIn(const Transform& space, const RectTransform& rect);
/// The box around the rectangles of `element` and its active descendants, in the local space of `space`.
Bounds RelativeBounds(const Transform& space, const Transform& element);

}  // namespace RectUtility

}  // namespace engine
