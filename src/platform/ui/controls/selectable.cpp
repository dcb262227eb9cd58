/*
 * Derives one state from interactability, pointer and selection, and shows it on a graphic as a
 * tint or an override sprite. Event handlers update the flags and call `ShowChangedState`, which
 * fades to the new state if it differs from the one shown. Setters of the look call `ShowState`,
 * which applies the state at once. `ClearLook` undoes the current look before the transition or
 * the graphic is replaced, and on disabling.
 */
#include "platform/ui/controls/selectable.h"

#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/events/event_system.h"

namespace engine {
namespace {

const RegisterComponent<Selectable> kSelectableType("Selectable");

}  // namespace

EnumNames NamesOf(Transition) {
    return {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}, {"SpriteSwap", Transition::SpriteSwap}};
}

void ColorBlock::Describe(Fields<ColorBlock>& fields) {
    fields.Add("normal", &ColorBlock::normalColor)
        .Add("highlighted", &ColorBlock::highlightedColor)
        .Add("pressed", &ColorBlock::pressedColor)
        .Add("disabled", &ColorBlock::disabledColor)
        .Add("fadeDuration", &ColorBlock::fadeDuration);
}

Color ColorBlock::For(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted: return highlightedColor;
        case SelectionState::Pressed: return pressedColor;
        case SelectionState::Disabled: return disabledColor;
        default: return normalColor;
    }
}

void SpriteState::Describe(Fields<SpriteState>& fields) {
    fields.Add("highlighted", &SpriteState::highlightedSprite)
        .Add("pressed", &SpriteState::pressedSprite)
        .Add("disabled", &SpriteState::disabledSprite);
}

Ref<Sprite> SpriteState::For(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted: return highlightedSprite;
        case SelectionState::Pressed: return pressedSprite;
        case SelectionState::Disabled: return disabledSprite;
        default: return nullptr;
    }
}

void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Add("interactable", &Selectable::m_IsInteractable)
        .Add("transition", &Selectable::m_Transition)
        .Add("colors", &Selectable::m_Colors)
        .Add("spriteState", &Selectable::m_Sprites)
        .Add("targetGraphic", &Selectable::m_TargetGraphic);
}

void Selectable::SetInteractable(bool isInteractable) {
    if (!Change(m_IsInteractable, isInteractable)) return;
    // Runs after the field has changed, so whatever reacts to the lost selection already finds the
    // control switched off.
    if (!isInteractable) GiveUpSelection();
    ShowChangedState();
}

bool Selectable::IsInteractable() const {
    return m_IsInteractable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(transform());
}

void Selectable::SetTransition(Transition transition) {
    // Must precede the assignment, as it undoes the look of the transition still stored. Going
    // from `SpriteSwap` to `ColorTint` would otherwise leave the override sprite on the image.
    ClearLook();
    m_Transition = transition;
    ShowState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_Colors = colors;
    ShowState();
}

void Selectable::SetSpriteState(const SpriteState& sprites) {
    m_Sprites = sprites;
    ShowState();
}

Ref<Graphic> Selectable::GetTargetGraphic() const {
    return m_TargetGraphic ? m_TargetGraphic : GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Ref<Graphic> graphic) {
    // Resets the old graphic while `GetTargetGraphic` still returns it; afterwards nothing here
    // would reach it.
    ClearLook();
    m_TargetGraphic = graphic;
    ShowState();
}

SelectionState Selectable::GetSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // A press dragged off the control stops showing as pressed, and shows again if the pointer
    // returns with the button still down.
    if (m_IsPointerDown && m_IsPointerInside) return SelectionState::Pressed;
    return m_IsPointerInside || m_IsSelected ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Select() {
    if (const Ref<EventSystem> events = EventSystem::Current()) events->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& event) {
    if (event.button != PointerButton::Left) return;
    // Recorded even when not interactable, so a control that is switched on during the press shows
    // the right state.
    m_IsPointerDown = true;
    if (IsInteractable()) Select();
    ShowChangedState();
}

void Selectable::OnPointerUp(PointerEventData& event) {
    if (event.button != PointerButton::Left) return;
    m_IsPointerDown = false;
    ShowChangedState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_IsPointerInside = true;
    ShowChangedState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_IsPointerInside = false;
    ShowChangedState();
}

void Selectable::OnSelect(EventData&) {
    m_IsSelected = true;
    ShowChangedState();
}

void Selectable::OnDeselect(EventData&) {
    m_IsSelected = false;
    ShowChangedState();
}

void Selectable::DoStateTransition(SelectionState state, bool isInstant) {
    const Ref<Graphic> graphic = GetTargetGraphic();
    if (graphic && m_Transition == Transition::ColorTint) {
        graphic->CrossFadeColor(m_Colors.For(state), isInstant ? 0 : m_Colors.fadeDuration);
    }
    // Null for a graphic that is not an image, in which case `SpriteSwap` shows nothing.
    const Ref<Image> image = graphic.As<Image>();
    if (image && m_Transition == Transition::SpriteSwap) image->SetOverrideSprite(m_Sprites.For(state));
}

void Selectable::OnEnabled() {
    ShowState();
}

void Selectable::OnDisabled() {
    // Without the reset, a control disabled under the pointer could come back highlighted or
    // pressed, from events that ended while it was off.
    m_IsPointerInside = false;
    m_IsPointerDown = false;
    m_IsSelected = false;
    ClearLook();
    GiveUpSelection();
}

void Selectable::GiveUpSelection() {
    const Ref<EventSystem> events = EventSystem::Current();
    // Compared first, so that disabling one control does not drop the selection of another.
    if (events && events->GetSelectedGameObject() == &gameObject()) events->SetSelectedGameObject(nullptr);
}

void Selectable::ShowState(bool isInstant) {
    // An inactive control keeps its cleared look; `OnEnabled` shows the state when it returns.
    if (!IsActiveAndEnabled()) return;
    m_ShownState = GetSelectionState();
    DoStateTransition(m_ShownState, isInstant);
}

void Selectable::ShowChangedState() {
    // Events that leave the state as it was, such as entering a control already highlighted by
    // selection, do not restart the fade.
    if (GetSelectionState() != m_ShownState) ShowState(false);
}

// Puts back a white tint or the image's own sprite, depending on `m_Transition`, so call it before
// changing that field or the target.
void Selectable::ClearLook() {
    const Ref<Graphic> graphic = GetTargetGraphic();
    if (graphic && m_Transition == Transition::ColorTint) graphic->SetTint(Color::White());
    const Ref<Image> image = graphic.As<Image>();
    if (image && m_Transition == Transition::SpriteSwap) image->SetOverrideSprite(nullptr);
}

}  // namespace engine
