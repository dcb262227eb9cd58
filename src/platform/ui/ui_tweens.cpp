/*
 * Builds tweens for UI properties by handing Property a target, a name, a getter and setter, the
 * end value and the duration. The caller gives no start value; the getter is there to supply the
 * current one.
 */
#include "platform/ui/ui_tweens.h"

namespace engine::Tweens {

TweenOf<Vector2> AnchoredPosition(const Ref<RectTransform>& rect, Vector2 to, float duration) {
    return Property(rect, "position", &RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition, to,
                    duration);
}

TweenOf<Vector2> SizeDelta(const Ref<RectTransform>& rect, Vector2 to, float duration) {
    return Property(rect, "size", &RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta, to, duration);
}

TweenOf<Color> GraphicColor(const Ref<Graphic>& graphic, Color to, float duration) {
    return Property(graphic, "color", &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

// Replaces the alpha inside the colour as it stands at that moment, so red, green and blue changed
// by other code meanwhile are kept. It goes by the same name, "color", as GraphicColor, and both
// write the same colour.
TweenOf<float> GraphicAlpha(const Ref<Graphic>& graphic, float to, float duration) {
    const auto get = [](const Graphic& target) { return target.GetColor().a; };
    const auto set = [](Graphic& target, float alpha) { target.SetColor(target.GetColor().WithAlpha(alpha)); };
    return Property(graphic, "color", get, set, to, duration);
}

TweenOf<float> GroupAlpha(const Ref<CanvasGroup>& group, float to, float duration) {
    return Property(group, "alpha", &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, to, duration);
}

TweenOf<float> SliderValue(const Ref<Slider>& slider, float to, float duration) {
    return Property(slider, "value", &Slider::GetValue, &Slider::SetValue, to, duration);
}

}  // namespace engine::Tweens
