/*
 * Handles the field's key presses: shortcuts are tried first, then editing and movement keys, and
 * what remains is typed as a character. Positions are indices of UTF-16 units, while the field
 * hands out its text as UTF-8, so Units() converts it anew for each question. Deletions meet in
 * DeleteCtrl, with ranges that do not split a surrogate pair. Moves up and down read the layout,
 * so the label is brought up to date before them.
 */
#include "widgets/text_entry/re_input_field.h"

#include "platform/base/utf16.h"
#include "platform/input/text_entry.h"
#include "platform/scene/common.h"

using namespace engine;

namespace {

const RegisterComponent<ReInputField> kReInputFieldType("ReInputField");

constexpr std::u16string_view kSeparators = u" .,";
constexpr char16_t kEndOfText = 3;
constexpr char16_t kDelete = 127;

}  // namespace

InputField::EditState ReInputField::KeyPressed(const KeyEvent& evt) {
    const KeyModifiers modifiers = evt.modifiers;
    // A key that RunShortcut does not know goes on to the switch, so an arrow with control held
    // still reaches the word moves.
    if (modifiers.IsShortcut() && RunShortcut(evt.keyCode)) return EditState::Continue;
    switch (evt.keyCode) {
        case KeyCode::Backspace: Backspace(); break;
        case KeyCode::Delete: ForwardSpace(); break;
        case KeyCode::LeftArrow: MoveLeft(modifiers.shift, modifiers.control); break;
        case KeyCode::RightArrow: MoveRight(modifiers.shift, modifiers.control); break;
        case KeyCode::UpArrow: MoveUp(modifiers.shift); break;
        case KeyCode::DownArrow: MoveDown(modifiers.shift); break;
        case KeyCode::Home: MoveTextStart(modifiers.shift); break;
        case KeyCode::End: MoveTextEnd(modifiers.shift); break;
        case KeyCode::Escape: return EditState::Finish;
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
            // Where Return does not end editing, it is typed like any other character, and Type
            // turns a carriage return into a new line.
            if (GetLineType() != LineType::MultiLineNewline) return EditState::Finish;
            [[fallthrough]];
        default: Type(evt.character);
    }
    return EditState::Continue;
}

bool ReInputField::RunShortcut(KeyCode key) {
    switch (key) {
        case KeyCode::A: SelectAll(); return true;
        case KeyCode::V: Append(ToUtf16(Clipboard::GetText())); return true;
        case KeyCode::C:
        case KeyCode::X:
            // For a password the clipboard gets an empty text, so the hidden characters cannot be
            // copied out.
            Clipboard::SetText(GetInputType() == InputType::Password ? "" : GetSelectedString());
            if (key == KeyCode::X) DeleteCtrl(Selection());
            return true;
        default: return false;
    }
}

void ReInputField::Type(char16_t unit) {
    if (unit == 0) return;
    // A high half is stored until the next unit, which takes it out again. For U+1F600, 0xD83D is
    // kept and nothing is typed, then 0xDE00 arrives and both go in as one character. A low half
    // without a stored high half is dropped, and a zero unit returns earlier, so it does not
    // disturb a waiting half.
    const char16_t firstHalf = std::exchange(m_FirstHalf, IsHighSurrogate(unit) ? unit : 0);
    if (IsHighSurrogate(unit) || (IsLowSurrogate(unit) && !firstHalf)) return;
    if (unit == u'\r' || unit == kEndOfText) unit = u'\n';  // a single line refuses these, and tabs, by itself

    const std::u16string character = IsLowSurrogate(unit) ? std::u16string{firstHalf, unit} : std::u16string{unit};
    if (IsValidChar(CodePointAt(character, 0))) Append(character);
}

bool ReInputField::IsValidChar(char32_t c) const {
    // These pass before the font is asked, since it may have no glyph for them.
    if (c == u'\t' || c == u'\n') return true;
    const Ref<Text> label = GetTextComponent();
    return c != kDelete && (label ? label->GetFont() : Font::Default())->HasCharacter(c);
}

std::u16string ReInputField::Units() const {
    return ToUtf16(GetText());
}

ReInputField::Range ReInputField::Selection() const {
    const std::u16string text = Units();
    // The anchor may lie on either side of the focus, so the two are put in order, and each end
    // moves outward if it splits a pair. With nothing selected the range is empty, and its start
    // serves the other methods as the caret.
    const int start = TextUnits::CharacterStart(text, std::min(GetSelectionAnchor(), GetSelectionFocus()));
    const int end = TextUnits::CharacterEnd(text, std::max(GetSelectionAnchor(), GetSelectionFocus()));
    return {start, HasSelection() ? end : start};
}

std::string ReInputField::GetSelectedString() const {
    const Range selection = Selection();
    return Utf16Substring(GetText(), selection.start, selection.end - selection.start);
}

void ReInputField::Backspace() {
    if (HasSelection()) return DeleteCtrl(Selection());
    // RangeBeforeCaret reads the unit before the caret, so it must not be called at position 0.
    if (Selection().start > 0) DeleteCtrl(RangeBeforeCaret());
}

void ReInputField::ForwardSpace() {
    if (HasSelection()) return DeleteCtrl(Selection());
    if (Selection().start < GetLength()) DeleteCtrl(RangeAfterCaret());
}

ReInputField::Range ReInputField::RangeBeforeCaret() const {
    const std::u16string text = Units();
    const int caret = Selection().start;
    const Range character{TextUnits::CharacterStart(text, caret - 1), caret};
    // Behind a "]" everything back to the nearest "[" goes, whatever its length: in "hi[ok]" with
    // the caret at 6, the opening is at 2 and the range is 2 to 6. Elsewhere a short token around
    // the caret goes whole, or else one character, which is two units for a pair.
    if (text[caret - 1] != u']') return TextUnits::TokenAround(text, caret).value_or(character);
    const size_t opening = text.rfind(u'[', caret - 1);
    return opening == text.npos ? character : Range{static_cast<int>(opening), caret};
}

ReInputField::Range ReInputField::RangeAfterCaret() const {
    const std::u16string text = Units();
    const int caret = Selection().start;
    const Range character{caret, TextUnits::CharacterEnd(text, caret + 1)};
    // The mirror of RangeBeforeCaret: in "[ok]hi" with the caret at 0, the closing bracket is at 3
    // and the range is 0 to 4. A "[" that is never closed goes alone.
    if (text[caret] != u'[') return TextUnits::TokenAround(text, caret).value_or(character);
    const size_t closing = text.find(u']', caret);
    return closing == text.npos ? character : Range{caret, static_cast<int>(closing) + 1};
}

void ReInputField::DeleteCtrl(Range range) {
    if (readOnly) return;
    SetRawText(Units().erase(range.start, range.end - range.start));
    SetCaretPosition(range.start);
    // Listeners are told last, when the text and the caret agree again.
    SendValueChanged();
}

void ReInputField::MoveLeft(bool shift, bool ctrl) {
    // Without shift, the key only collapses the selection to its left end and takes no further
    // step.
    if (HasSelection() && !shift) return SetCaretPosition(Selection().start);
    MoveFocus(ctrl ? FindtPrevWordBegin() : TextUnits::CharacterStart(Units(), GetSelectionFocus() - 1), shift);
}

void ReInputField::MoveRight(bool shift, bool ctrl) {
    if (HasSelection() && !shift) return SetCaretPosition(Selection().end);
    MoveFocus(ctrl ? FindtNextWordBegin() : TextUnits::CharacterEnd(Units(), GetSelectionFocus() + 1), shift);
}

int ReInputField::FindtPrevWordBegin() const {
    // Below 2 the start of the search would be negative, which wraps to a huge index and would
    // search from the text's end.
    if (GetSelectionFocus() < 2) return 0;
    // The search starts two units back, so a separator right before the focus is passed over. In
    // "ab cd", focus 5 finds the space at 2 and goes to 3; from 3 the search starts at 1, finds
    // none and goes to 0.
    const size_t separator = Units().find_last_of(kSeparators, GetSelectionFocus() - 2);
    return separator == kSeparators.npos ? 0 : static_cast<int>(separator) + 1;
}

int ReInputField::FindtNextWordBegin() const {
    // In "ab cd" with the focus at 0, the space at 2 is found and the focus goes to 3, the first
    // unit of the next word.
    const size_t separator = Units().find_first_of(kSeparators, GetSelectionFocus() + 1);
    return separator == kSeparators.npos ? GetLength() : static_cast<int>(separator) + 1;
}

void ReInputField::MoveUp(bool shift) {
    // The selection collapses first, so that the focus read below is its left end and the move
    // starts from there.
    if (HasSelection() && !shift) SetCaretPosition(Selection().start);
    // The lines and caret places come from the layout, which must match the current text before
    // they are read.
    UpdateLabel();
    MoveFocus(IsMultiLine() ? LineUpCharacterPosition(GetSelectionFocus()) : 0, shift);
}

void ReInputField::MoveDown(bool shift) {
    if (HasSelection() && !shift) SetCaretPosition(Selection().end);
    UpdateLabel();
    MoveFocus(IsMultiLine() ? LineDownCharacterPosition(GetSelectionFocus()) : GetLength(), shift);
}

int ReInputField::LineUpCharacterPosition(int position) const {
    const int line = DetermineCharacterLine(position);
    // AlignedWith looks up the character at `position`, so one outside the layout must be turned
    // away here.
    if (position >= std::ssize(GetLayout().GetCharacters()) || line == 0) return 0;
    // The range stops one short of the next line's start, which keeps the caret on the line above:
    // with lines starting at 0 and 6, a move up from the second searches 0 to 5.
    return AlignedWith(position, {GetLayout().GetLines()[line - 1].startIndex, GetLineEndPosition(line - 1) - 1});
}

int ReInputField::LineDownCharacterPosition(int position) const {
    const int below = DetermineCharacterLine(position) + 1;
    const auto& lines = GetLayout().GetLines();
    if (position >= GetLayout().GetVisibleCount() || below >= std::ssize(lines)) return GetLength();
    return AlignedWith(position, {lines[below].startIndex, GetLineEndPosition(below)});
}

int ReInputField::GetLineEndPosition(int line) const {
    const auto& lines = GetLayout().GetLines();
    // This is one past the line's last unit. The last line has no successor to ask, so the visible
    // count stands in.
    return line + 1 < std::ssize(lines) ? lines[line + 1].startIndex : GetLayout().GetVisibleCount();
}

int ReInputField::AlignedWith(int position, Range range) const {
    const auto& characters = GetLayout().GetCharacters();
    // Walks right until a caret place is level with the old one or beyond it: with places at 0, 10
    // and 20 and an old place of 15, it stops at 20.
    int index = range.start;
    while (index < range.end && characters[index].caret.x < characters[position].caret.x) ++index;
    return TextUnits::CharacterStart(Units(), index);
}
