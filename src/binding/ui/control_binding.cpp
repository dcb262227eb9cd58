#include "binding/binding.h"
#include "binding/ui/axis_property.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"

using namespace engine;

namespace {

void BindLooks(script::Module& module) {
    module.Enum<Transition>("OrvoEngine.UI.Transition");
    module.Class<ColorBlock>("OrvoEngine.UI.ColorBlock")
        .Constructor<>()
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
    module.Class<SpriteState>("OrvoEngine.UI.SpriteState")
        .Constructor<>()
        .Field("highlightedSprite", &SpriteState::highlightedSprite)
        .Field("pressedSprite", &SpriteState::pressedSprite)
        .Field("disabledSprite", &SpriteState::disabledSprite);
}

void BindSelectable(script::Module& module) {
    module.Class<Selectable, UiComponent>("OrvoEngine.UI.Selectable")
        .Property("interactable", &Selectable::GetInteractable, &Selectable::SetInteractable)
        .Property("transition", &Selectable::GetTransition, &Selectable::SetTransition)
        .Property("colors", &Selectable::GetColors, &Selectable::SetColors)
        .Property("spriteState", &Selectable::GetSpriteState, &Selectable::SetSpriteState)
        .Property("targetGraphic", &Selectable::GetTargetGraphic, &Selectable::SetTargetGraphic)
        .Property("image", &Selectable::GetImage)
        .Method("IsInteractable", &Selectable::IsInteractable)
        .Method("Select", &Selectable::Select);
}

void BindButtons(script::Module& module) {
    module.Class<Button, Selectable>("OrvoEngine.UI.Button")
        .ReadOnly("onClick", &Button::Clicked)
        .Method("Press", &Button::Press);
    module.Class<Toggle, Selectable>("OrvoEngine.UI.Toggle")
        .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOn)
        .Property("graphic", &Toggle::GetGraphic, &Toggle::SetGraphic)
        .Property("group", &Toggle::GetGroup, &Toggle::SetGroup)
        .ReadOnly("onValueChanged", &Toggle::ValueChanged)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
    module.Class<ToggleGroup, Component>("OrvoEngine.UI.ToggleGroup")
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Method("GetActiveToggle", &ToggleGroup::GetActiveToggle)
        .Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

void BindTrackControls(script::Module& module) {
    module.Enum<SlideDirection>("OrvoEngine.UI.SlideDirection");
    module.Class<TrackControl, Selectable>("OrvoEngine.UI.TrackControl")
        .Property("handleRect", &TrackControl::GetHandleRect, &TrackControl::SetHandleRect)
        .Property("direction", &TrackControl::GetDirection, &TrackControl::SetDirection)
        .ReadOnly("onValueChanged", &TrackControl::ValueChanged);
    module.Class<Slider, TrackControl>("OrvoEngine.UI.Slider")
        .Property("value", &Slider::GetValue, &Slider::SetValue)
        .Property("normalizedValue", &Slider::GetNormalizedValue, &Slider::SetNormalizedValue)
        .Property("minValue", &Slider::GetMinValue, &Slider::SetMinValue)
        .Property("maxValue", &Slider::GetMaxValue, &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::GetWholeNumbers, &Slider::SetWholeNumbers)
        .Property("fillRect", &Slider::GetFillRect, &Slider::SetFillRect)
        .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
    module.Class<Scrollbar, TrackControl>("OrvoEngine.UI.Scrollbar")
        .Property("value", &Scrollbar::GetValue, &Scrollbar::SetValue)
        .Property("size", &Scrollbar::GetSize, &Scrollbar::SetSize);
}

void BindScrollRect(script::Module& module) {
    using Self = ScrollRect;
    module.Enum<MovementType>("OrvoEngine.UI.MovementType");
    auto table = module.Class<Self, UiComponent>("OrvoEngine.UI.ScrollRect");
    table.Field("content", &Self::content)
        .Field("viewport", &Self::viewport)
        .Field("horizontal", &Self::horizontal)
        .Field("vertical", &Self::vertical)
        .Field("movementType", &Self::movementType)
        .Field("elasticity", &Self::elasticity)
        .Field("inertia", &Self::inertia)
        .Field("decelerationRate", &Self::decelerationRate)
        .Field("scrollSensitivity", &Self::scrollSensitivity)
        .Field("autoHideScrollbars", &Self::autoHideScrollbars)
        .Field("velocity", &Self::velocity)
        .ReadOnly("onValueChanged", &Self::ValueChanged)
        .Property("normalizedPosition", [](Self& self) { return self.GetNormalizedPosition(); })
        .WriteOnly("normalizedPosition", Pick<Vector2>(&Self::SetNormalizedPosition))
        .Method("StopMovement", &Self::StopMovement)
        .Method("OnBeginDrag", &Self::OnBeginDrag)
        .Method("OnDrag", &Self::OnDrag)
        .Method("OnEndDrag", &Self::OnEndDrag);

    constexpr float (Self::*kGetPosition)(int) const = &Self::GetNormalizedPosition;
    constexpr void (Self::*kSetPosition)(int, float) = &Self::SetNormalizedPosition;
    BindPerAxis<kGetPosition, kSetPosition>(table, "horizontalNormalizedPosition", "verticalNormalizedPosition");
    BindPerAxis<&Self::GetScrollbar, &Self::SetScrollbar>(table, "horizontalScrollbar", "verticalScrollbar");
}

void BindControls(script::Module& module) {
    BindLooks(module);
    BindSelectable(module);
    BindButtons(module);
    BindTrackControls(module);
    BindScrollRect(module);
}

const RegisterBinding kControlsBinding(BindControls);

}  // namespace
