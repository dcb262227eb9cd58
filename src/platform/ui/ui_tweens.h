/*
 * Offers ready-made tweens for rectangles, graphics, canvas groups and sliders. Callers pass the
 * target, the value to end at and a duration, and get back the typed tween, on which they can set
 * further options.
 */
#pragma once

#include "platform/tween/tweens.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/controls/slider.h"

/// Tweens of the UI's properties.
namespace engine::Tweens {

TweenOf<Vector2> AnchoredPosition(const Ref<RectTransform>& rect, Vector2 to, float duration);
TweenOf<Vector2> SizeDelta(const Ref<RectTransform>& rect, Vector2 to, float duration);
TweenOf<Color> GraphicColor(const Ref<Graphic>& graphic, Color to, float duration);
TweenOf<float> GraphicAlpha(const Ref<Graphic>& graphic, float to, float duration);
TweenOf<float> GroupAlpha(const Ref<CanvasGroup>& group, float to, float duration);
TweenOf<float> SliderValue(const Ref<Slider>& slider, float to, float duration);

}  // namespace engine::Tweens
