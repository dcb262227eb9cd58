#pragma once

#include "platform/input/keys.h"
#include "platform/ui/controls/selectable.h"
#include "platform/ui/text/character_validation.h"
#include "platform/ui/text/input_caret.h"
#include "platform/ui/text/input_view.h"

namespace engine {

enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
enum class InputType { Standard, AutoCorrect, Password };

EnumNames NamesOf(LineType);
EnumNames NamesOf(InputType);

/// A control that edits a text, shown in a `Text` below it. Positions and lengths count UTF-16 units. The selection
/// lies between the anchor and the focus, its moving end. Both read as if a pending composition were part of the text,
/// and are clamped when written.
class InputField : public Selectable,
                   public UpdateSelectedHandler,
                   public SubmitHandler,
                   public PointerClickHandler,
                   public PotentialDragHandler,
                   public DragHandler {
public:
    /// Returns the unit to put in at `position`, or 0 to refuse it.
    using Validator = std::function<char16_t(const std::string& text, int position, char16_t unit)>;

    static void Describe(Fields<InputField>& fields);

    const std::string& GetText() const { return m_Text; }
    /// Keeps to the validation and the limit, and notifies when the text differs.
    void SetText(const std::string& text);
    int GetLength() const;

    Ref<Text> GetTextComponent() const { return m_Label; }
    void SetTextComponent(Ref<Text> label);
    /// Shown while the text is empty.
    Ref<Graphic> GetPlaceholder() const { return m_Placeholder; }
    void SetPlaceholder(Ref<Graphic> placeholder);
    /// 0 means none.
    int GetCharacterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int limit);
    LineType GetLineType() const { return m_LineType; }
    void SetLineType(LineType type);
    bool IsMultiLine() const { return m_LineType != LineType::SingleLine; }
    InputType GetInputType() const { return m_InputType; }
    void SetInputType(InputType type);

    /// Reads the focus and sets both ends.
    int GetCaretPosition() const { return GetSelectionFocus(); }
    void SetCaretPosition(int position) { MoveFocus(position, false); }
    int GetSelectionAnchor() const { return m_Anchor + GetCompositionLength(); }
    void SetSelectionAnchor(int position);
    int GetSelectionFocus() const { return m_Focus + GetCompositionLength(); }
    void SetSelectionFocus(int position) { MoveFocus(position, true); }
    bool HasSelection() const { return m_Anchor != m_Focus; }
    std::string GetSelectedText() const;
    void SelectAll();
    void MoveTextStart(bool isSelecting) { MoveFocus(0, isSelecting); }
    void MoveTextEnd(bool isSelecting) { MoveFocus(GetLength(), isSelecting); }

    /// Puts text in place of the selection, as typing does: keeps to `readOnly`, the validation and the limit.
    void Append(std::u16string_view units);
    /// The first half of a surrogate pair waits for the second.
    void Append(char16_t unit);

    bool IsFocused() const { return m_IsFocused; }
    /// Selects the field and begins editing.
    void ActivateInputField();
    /// Ends editing, and fires `EditEnded`.
    void DeactivateInputField();
    void UpdateLabel();

    /// Runs the keyboard queue.
    void OnUpdateSelected(EventData& event) override;
    void OnSubmit(EventData&) override { ActivateInputField(); }
    void OnSelect(EventData& event) override;
    void OnDeselect(EventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
    void OnPotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEventData& event) override;
    void OnFieldsChanged() override { m_IsLabelStale = true; }
    void OnCanvasChanged() override { m_IsLabelStale = true; }

    bool readOnly = false;
    CharacterValidation characterValidation = CharacterValidation::None;
    Validator onValidateInput;  // in place of `characterValidation`
    Color selectionColor{0.3F, 0.6F, 1, 0.4F};

    Signal<const std::string&> ValueChanged;
    Signal<const std::string&> EditEnded;

protected:
    enum class EditState { Continue, Finish };

    /// Handles one key-down event of the queue.
    virtual EditState KeyPressed(const KeyEvent& event);

    /// Without validation or notification.
    void SetRawText(std::u16string_view units);
    void SendValueChanged();
    /// With `isSelecting` the anchor stays.
    void MoveFocus(int position, bool isSelecting);
    /// The layout of the whole text, as of the last `UpdateLabel`.
    const TextGenerator& GetLayout() const { return m_View.GetLayout(); }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnRectChanged() override { m_IsLabelStale = true; }
    void OnLateFrame() override;

private:
    int GetSelectionStart() const { return std::min(m_Anchor, m_Focus); }
    int GetSelectionEnd() const { return std::max(m_Anchor, m_Focus); }
    std::u16string GetComposition() const;
    int GetCompositionLength() const { return static_cast<int>(GetComposition().size()); }

    /// Puts in what the rules allow, and returns the position after it.
    int InsertValid(std::u16string& text, int position, std::u16string_view units) const;
    char16_t Validate(const std::u16string& text, int position, char16_t unit) const;
    void Commit(std::u16string_view text, int caret);

    bool RunShortcut(KeyCode key);
    void MoveSideways(int direction, KeyModifiers modifiers);
    void MoveVertically(int lineStep, bool isSelecting);
    void Erase(int direction, KeyModifiers modifiers);
    int PositionBeside(int direction, bool byWord) const;
    void MoveFocusTo(const PointerEventData& event, bool isSelecting);

    std::u16string GetShownText() const;
    void ShowCaret();
    void PlaceInputMethod() const;

    std::string m_Text;
    Ref<Text> m_Label;
    Ref<Graphic> m_Placeholder;
    int m_CharacterLimit = 0;
    LineType m_LineType = LineType::SingleLine;
    InputType m_InputType = InputType::Standard;

    int m_Anchor = 0;
    int m_Focus = 0;
    bool m_IsFocused = false;
    bool m_IsLabelStale = true;
    char16_t m_HighSurrogate = 0;
    std::string m_TextBeforeEditing;
    int m_ShownFocus = 0;
    double m_BlinkStart = 0;  // the caret is lit anew whenever it moves
    InputView m_View;
    Ref<InputCaret> m_Caret;
};

}  // namespace engine
