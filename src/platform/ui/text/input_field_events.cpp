/*
 * Turns selection, pointer and key events into caret moves and edits. Pointer handlers map a
 * screen point to a text position through the view's last layout. While the field is focused,
 * `OnUpdateSelected` drains the key queue into `KeyPressed`, which tries shortcuts first and then
 * editing keys, and takes what is left as typed characters. Edits end in `Append` or `Erase`,
 * which keep to `readOnly`.
 */
#include "platform/base/utf16.h"
#include "platform/input/input.h"
#include "platform/input/text_entry.h"
#include "platform/text/layout/boundaries.h"
#include "platform/ui/rect/rect_utility.h"
#include "platform/ui/text/input_field.h"

namespace engine {

void InputField::OnSelect(EventData& event) {
    Selectable::OnSelect(event);
    ActivateInputField();
}

void InputField::OnDeselect(EventData& event) {
    DeactivateInputField();
    Selectable::OnDeselect(event);
}

void InputField::OnPointerDown(PointerEventData& event) {
    if (event.button != PointerButton::Left) return;
    Selectable::OnPointerDown(event);
    ActivateInputField();
    // Must follow the activation, which puts the caret at the end of the text when editing begins.
    // If the field could not be activated, this does nothing.
    MoveFocusTo(event, false);
}

void InputField::OnDrag(PointerEventData& event) {
    MoveFocusTo(event, true);
}

void InputField::OnPointerClick(PointerEventData& event) {
    if (!m_IsFocused || event.clickCount < 2) return;
    const std::u16string shown = GetShownText();
    // Finds the word's end first and searches back from there for its start: in "one two" with the
    // focus at 5, that gives 7 and then 4. The shown text is searched, so a password is seen only
    // as dots.
    const int end = NextBoundary(shown, m_Focus, Boundary::Word);
    MoveFocus(PreviousBoundary(shown, end, Boundary::Word), false);
    // Moves the focus alone, which leaves the anchor at the word's start.
    MoveFocus(end, true);
}

void InputField::MoveFocusTo(const PointerEventData& event, bool isSelecting) {
    if (!m_IsFocused || !m_Label || event.button != PointerButton::Left) return;
    const auto place =
        RectUtility::ScreenPointToLocalPoint(m_Label->rectTransform(), event.position, event.GetPressEventCamera());
    if (place) MoveFocus(m_View.PositionAt(*place), isSelecting);
}

void InputField::OnUpdateSelected(EventData& event) {
    if (!m_IsFocused) return;
    event.Use();
    // The focus is tested before a key is taken, so keys that follow a finishing one stay in the
    // queue.
    for (KeyEvent key; m_IsFocused && Input::PopKeyEvent(key);) {
        // Input may change the composition, which the label shows, without changing `m_Text`.
        m_IsLabelStale = true;
        if (key.type == KeyEventType::Command && key.commandName == KeyEvent::kSelectAll) SelectAll();
        if (key.type == KeyEventType::KeyDown && KeyPressed(key) == EditState::Finish) DeactivateInputField();
    }
}

InputField::EditState InputField::KeyPressed(const KeyEvent& event) {
    const KeyModifiers modifiers = event.modifiers;
    // A shortcut that is not recognised goes on to the switch, so an arrow key still gets its
    // modifiers there.
    if (modifiers.IsShortcut() && RunShortcut(event.keyCode)) return EditState::Continue;
    switch (event.keyCode) {
        case KeyCode::Backspace: Erase(-1, modifiers); break;
        case KeyCode::Delete: Erase(1, modifiers); break;
        case KeyCode::LeftArrow: MoveSideways(-1, modifiers); break;
        case KeyCode::RightArrow: MoveSideways(1, modifiers); break;
        case KeyCode::UpArrow: MoveVertically(-1, modifiers.shift); break;
        case KeyCode::DownArrow: MoveVertically(1, modifiers.shift); break;
        case KeyCode::Home: MoveTextStart(modifiers.shift); break;
        case KeyCode::End: MoveTextEnd(modifiers.shift); break;
        // The old text is put back before the caller deactivates the field, so `ValueChanged`
        // comes before `EditEnded`.
        case KeyCode::Escape: SetText(m_TextBeforeEditing); return EditState::Finish;
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
            // Only `MultiLineNewline` lets the key through to be typed as a character; the other
            // line types end the editing.
            if (m_LineType != LineType::MultiLineNewline) return EditState::Finish;
            [[fallthrough]];
        default:
            if (event.character != 0) Append(event.character);
    }
    return EditState::Continue;
}

bool InputField::RunShortcut(KeyCode key) {
    // Copy and cut count as handled even when refused, so their letters are not typed. The same
    // test keeps a cut without a selection from erasing the next character.
    const bool mayCopy = HasSelection() && m_InputType != InputType::Password;
    switch (key) {
        case KeyCode::A: SelectAll(); return true;
        case KeyCode::V: Append(ToUtf16(Clipboard::GetText())); return true;
        case KeyCode::C:
        case KeyCode::X:
            if (mayCopy) Clipboard::SetText(GetSelectedText());
            if (mayCopy && key == KeyCode::X) Erase(1, {});
            return true;
        default: return false;
    }
}

int InputField::PositionBeside(int direction, bool byWord) const {
    // The words of a password are not given away.
    if (byWord && m_InputType == InputType::Password) return direction < 0 ? 0 : GetLength();
    const Boundary kind = byWord ? Boundary::Word : Boundary::Character;
    const std::u16string text = ToUtf16(m_Text);
    return direction < 0 ? PreviousBoundary(text, m_Focus, kind) : NextBoundary(text, m_Focus, kind);
}

void InputField::MoveSideways(int direction, KeyModifiers modifiers) {
    // Without shift, an arrow collapses a selection to its edge and steps no further: with 2 to 5
    // selected, left gives 2 and right gives 5.
    if (HasSelection() && !modifiers.shift) {
        SetCaretPosition(direction < 0 ? GetSelectionStart() : GetSelectionEnd());
    } else {
        MoveFocus(PositionBeside(direction, modifiers.control), modifiers.shift);
    }
}

void InputField::MoveVertically(int lineStep, bool isSelecting) {
    // Earlier keys of the same queue may have changed the text since the last layout, and line
    // positions are read from that layout.
    UpdateLabel();
    MoveFocus(m_View.PositionOnLineBeside(m_Focus, lineStep), isSelecting);
}

void InputField::Erase(int direction, KeyModifiers modifiers) {
    if (readOnly) return;
    // With nothing selected, the neighbour is selected first and then removed like any selection.
    // Backspace at the end of "abc" moves the focus from 3 to 2 and erases one unit, leaving the
    // caret at 2. At an edge of the text the selection stays empty, and no change is sent.
    if (!HasSelection()) SetSelectionFocus(PositionBeside(direction, modifiers.control));
    if (!HasSelection()) return;
    const int start = GetSelectionStart();
    Commit(ToUtf16(m_Text).erase(start, GetSelectionEnd() - start), start);
}

}  // namespace engine
