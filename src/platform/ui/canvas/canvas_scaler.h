#pragma once

#include "platform/ui/ui_component.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

EnumNames NamesOf(ScaleMode);
EnumNames NamesOf(ScreenMatchMode);

/// Chooses the scale of the root canvas on its object. Changes apply at the next layout, or with `Canvas::Place`.
class CanvasScaler : public UiComponent {
public:
    static void Describe(Fields<CanvasScaler>& fields);

    float ScaleFor(Vector2 screenSize) const;

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;  // for `ConstantPixelSize`
    Vector2 referenceResolution{1334, 750};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 1;  // 0 keeps the reference width, 1 its height
    float referencePixelsPerUnit = 100;
    float dynamicPixelsPerUnit = 1;  // in the world: how finely text is drawn

private:
    void OnEnabled() override;
};

}  // namespace engine
