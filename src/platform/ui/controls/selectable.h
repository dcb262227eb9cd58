/*
 * Declares the base that turns pointer, selection and group events into one of four states, and
 * the tint and sprite tables that give each state its look. Derived controls add their behaviour
 * through the virtual handlers and can replace how a state is drawn in `DoStateTransition`.
 */
#pragma once

#include "platform/ui/events/handlers.h"
#include "platform/ui/graphics/image.h"

namespace engine {

enum class Transition { None, ColorTint, SpriteSwap };
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

EnumNames NamesOf(Transition);

/// The tints of `Transition::ColorTint`.
struct ColorBlock {
    static void Describe(Fields<ColorBlock>& fields);

    Color For(SelectionState state) const;

    Color normalColor = Color::White();
    Color highlightedColor{0.96F, 0.96F, 0.96F};
    Color pressedColor{0.78F, 0.78F, 0.78F};
    Color disabledColor{0.78F, 0.78F, 0.78F, 0.5F};
    // Applies to changes of state; looks set by `ShowState()` with its default argument appear at
    // once.
    float fadeDuration = 0.1F;
};

/// The sprites of `Transition::SpriteSwap`. None shows the image's own.
struct SpriteState {
    static void Describe(Fields<SpriteState>& fields);

    Ref<Sprite> For(SelectionState state) const;

    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    // There is no sprite for the normal state: `For` returns null, which lifts the override.
    Ref<Sprite> disabledSprite;
};

/// The base of controls: it takes the selection when pressed, and shows its state on a graphic.
class Selectable : public UiComponent,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    static void Describe(Fields<Selectable>& fields);

    /// Its own switch.
    bool GetInteractable() const { return m_IsInteractable; }
    // Switching off also gives up the selection if this object holds it.
    void SetInteractable(bool isInteractable);
    /// Whether it reacts now: active, switched on and allowed by the groups above.
    bool IsInteractable() const;

    Transition GetTransition() const { return m_Transition; }
    void SetTransition(Transition transition);
    const ColorBlock& GetColors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& GetSpriteState() const { return m_Sprites; }
    void SetSpriteState(const SpriteState& sprites);
    /// Unless one was set, the graphic on its own object.
    Ref<Graphic> GetTargetGraphic() const;
    void SetTargetGraphic(Ref<Graphic> graphic);
    Ref<Image> GetImage() const { return GetTargetGraphic().As<Image>(); }

    SelectionState GetSelectionState() const;
    void Select();

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnSelect(EventData& event) override;
    void OnDeselect(EventData& event) override;

    // The fields may have changed without the setters, so the look is applied again even if the
    // state is the same.
    void OnFieldsChanged() override { ShowState(); }
    // `IsInteractable` depends on the groups above, so their changes can alter the state without
    // any event on this object.
    void OnCanvasGroupChanged() override { ShowChangedState(); }

protected:
    // Called by `ShowState` while active and enabled, with `m_ShownState` already updated.
    virtual void DoStateTransition(SelectionState state, bool isInstant);

    void OnEnabled() override;
    // An override should call this one, or the flags, the look and the selection stay as they
    // were.
    void OnDisabled() override;
    // A new parent can bring other canvas groups, and with them another answer from
    // `IsInteractable`.
    void OnParentChanged() override { ShowChangedState(); }

private:
    void ShowState(bool isInstant = true);
    void ShowChangedState();
    void ClearLook();
    void GiveUpSelection();

    bool m_IsInteractable = true;
    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    SpriteState m_Sprites;
    // Null means the graphic on the control's own object, looked up at each use.
    Ref<Graphic> m_TargetGraphic;

    bool m_IsPointerInside = false;
    bool m_IsPointerDown = false;
    bool m_IsSelected = false;
    // The state last passed to `DoStateTransition`, against which `ShowChangedState` compares.
    SelectionState m_ShownState = SelectionState::Normal;
};

}  // namespace engine
