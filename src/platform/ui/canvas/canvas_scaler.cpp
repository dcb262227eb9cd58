/*
 * Works out a canvas's scale from the screen's size, either as a fixed factor or by comparing the
 * screen with a reference resolution. Enabling the component places the canvas on the same object
 * at once.
 */
#include "platform/ui/canvas/canvas_scaler.h"

#include "platform/ui/canvas/canvas.h"

namespace engine {
namespace {

const RegisterComponent<CanvasScaler> kCanvasScalerType("CanvasScaler");

}  // namespace

EnumNames NamesOf(ScaleMode) {
    return {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
            {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}};
}

EnumNames NamesOf(ScreenMatchMode) {
    using enum ScreenMatchMode;
    return {{"MatchWidthOrHeight", MatchWidthOrHeight}, {"Expand", Expand}, {"Shrink", Shrink}};
}

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Add("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Add("scaleFactor", &CanvasScaler::scaleFactor)
        .Add("referenceResolution", &CanvasScaler::referenceResolution)
        .Add("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Add("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Add("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit)
        .Add("dynamicPixelsPerUnit", &CanvasScaler::dynamicPixelsPerUnit);
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;

    // The lower bound of 1 keeps a reference of zero from dividing by zero.
    const float byWidth = screenSize.x / std::max(1.0F, referenceResolution.x);
    const float byHeight = screenSize.y / std::max(1.0F, referenceResolution.y);
    // On a 2668 x 750 screen the default reference gives 2 by width and 1 by height. Expand takes
    // 1, so the whole reference fits; Shrink takes 2.
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
    if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(byWidth, byHeight);

    // A geometric mean: twice the width and half the height cancel out.
    const float match = Mathf::Clamp01(matchWidthOrHeight);
    // With those ratios a match of 0 gives 2, a match of 1 gives 1, and 0.5 gives about 1.41.
    return std::pow(byWidth, 1 - match) * std::pow(byHeight, match);
}

void CanvasScaler::OnEnabled() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->Place();
}

}  // namespace engine
