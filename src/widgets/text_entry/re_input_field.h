#pragma once

#include "platform/ui/text/input_field.h"
#include "widgets/text_entry/text_units.h"

/// An input field for chat: Backspace and Delete take an emoji token whole, Escape keeps what was typed, and only
/// characters that a font can draw are accepted.
class ReInputField : public engine::InputField {
private:
    using Range = TextUnits::Range;

    EditState KeyPressed(const engine::KeyEvent& evt) override;

    bool RunShortcut(engine::KeyCode key);
    void Type(char16_t unit);
    bool IsValidChar(char32_t c) const;

    std::u16string Units() const;
    Range Selection() const;
    std::string GetSelectedString() const;
    void Backspace();
    void ForwardSpace();
    /// What Backspace and Delete take when nothing is selected.
    Range RangeBeforeCaret() const;
    Range RangeAfterCaret() const;
    /// Removes the range and notifies, unless the field is read-only.
    void DeleteCtrl(Range range);

    void MoveLeft(bool shift, bool ctrl);
    void MoveRight(bool shift, bool ctrl);
    int FindtPrevWordBegin() const;
    int FindtNextWordBegin() const;

    /// Beyond the first or the last line they go to the text's end.
    void MoveUp(bool shift);
    void MoveDown(bool shift);
    int LineUpCharacterPosition(int position) const;
    int LineDownCharacterPosition(int position) const;
    int DetermineCharacterLine(int position) const { return GetLayout().LineOf(position); }
    int GetLineEndPosition(int line) const;
    /// The first position of the range that is not left of `position`; the range's end when there is none.
    int AlignedWith(int position, Range range) const;

    char16_t m_FirstHalf = 0;  // of a surrogate pair that is being typed
};
