/*
 * Holds the edited text as UTF-8 and edits it as UTF-16, so positions are converted at each
 * change. Typed and pasted units go through `Append`, `InsertValid` and `Validate`, and `Commit`
 * then stores the result, places the caret and notifies. `SetText` shares the validation but not
 * the `readOnly` check. Most changes only mark the label stale, and the late frame redraws it.
 * Activation and deactivation bracket an editing session and the text entry that goes with it.
 */
#include "platform/ui/text/input_field.h"

#include "platform/base/utf16.h"
#include "platform/input/input.h"
#include "platform/input/text_entry.h"

// The text, the selection and the focus. Keys and pointers are in input_field_events.cpp, and what is drawn is in
// input_field_label.cpp.
namespace engine {
namespace {

const RegisterComponent<InputField> kInputFieldType("InputField");

// Without a limit of its own, a field still stops a huge paste from stalling every frame.
constexpr int kLongestText = 16000;
constexpr char16_t kDelete = 127;

}  // namespace

EnumNames NamesOf(LineType) {
    using enum LineType;
    return {{"SingleLine", SingleLine}, {"MultiLineSubmit", MultiLineSubmit}, {"MultiLineNewline", MultiLineNewline}};
}

EnumNames NamesOf(InputType) {
    using enum InputType;
    return {{"Standard", Standard}, {"AutoCorrect", AutoCorrect}, {"Password", Password}};
}

void InputField::Describe(Fields<InputField>& fields) {
    fields.Include<Selectable>()
        .Add("text", &InputField::m_Text)
        .Add("textComponent", &InputField::m_Label)
        .Add("placeholder", &InputField::m_Placeholder)
        .Add("characterLimit", &InputField::m_CharacterLimit)
        .Add("lineType", &InputField::m_LineType)
        .Add("inputType", &InputField::m_InputType)
        .Add("characterValidation", &InputField::characterValidation)
        .Add("readOnly", &InputField::readOnly)
        .Add("selectionColor", &InputField::selectionColor);
}

void InputField::SetText(const std::string& text) {
    if (text == m_Text) return;
    std::u16string valid;
    // Rebuilds the text from nothing, so each character is judged against those accepted before
    // it. With a limit of 3, "abcde" becomes "abc"; if the field already holds "abc", the next
    // line returns without a notification.
    InsertValid(valid, 0, ToUtf16(text));
    if (ToUtf8(valid) == m_Text) return;
    SetRawText(valid);
    UpdateLabel();
    SendValueChanged();
}

int InputField::GetLength() const {
    return Utf16Length(m_Text);
}

void InputField::SetTextComponent(Ref<Text> label) {
    if (!Change(m_Label, label)) return;
    // The caret object is a child of the old label. Clearing the reference lets `ShowCaret` get
    // one under the new label.
    if (m_Caret) Destroy(std::exchange(m_Caret, nullptr)->gameObject());
    UpdateLabel();
}

void InputField::SetPlaceholder(Ref<Graphic> placeholder) {
    if (Change(m_Placeholder, placeholder)) UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    // A negative limit becomes 0. Text already longer than a new limit is not cut here.
    m_CharacterLimit = std::max(limit, 0);
}

void InputField::SetLineType(LineType type) {
    if (Change(m_LineType, type)) UpdateLabel();
}

void InputField::SetInputType(InputType type) {
    if (Change(m_InputType, type)) UpdateLabel();
}

void InputField::SetSelectionAnchor(int position) {
    m_Anchor = std::clamp(position, 0, GetLength());
    m_IsLabelStale = true;
}

void InputField::MoveFocus(int position, bool isSelecting) {
    m_Focus = std::clamp(position, 0, GetLength());
    if (!isSelecting) m_Anchor = m_Focus;
    m_IsLabelStale = true;
}

std::string InputField::GetSelectedText() const {
    return Utf16Substring(m_Text, GetSelectionStart(), GetSelectionEnd() - GetSelectionStart());
}

void InputField::SelectAll() {
    MoveTextStart(false);
    MoveTextEnd(true);
}

std::u16string InputField::GetComposition() const {
    return m_IsFocused && !readOnly ? ToUtf16(Input::GetCompositionString()) : u"";
}

void InputField::Append(char16_t unit) {
    // A first half is stored and nothing is inserted; the next unit takes it out again and both go
    // in together. A second first half replaces the one waiting.
    const char16_t waiting = std::exchange(m_HighSurrogate, IsHighSurrogate(unit) ? unit : 0);
    if (IsHighSurrogate(unit)) return;
    Append(waiting ? std::u16string{waiting, unit} : std::u16string{unit});
}

void InputField::Append(std::u16string_view units) {
    if (readOnly) return;
    std::u16string text = ToUtf16(m_Text);
    // `erase` throws when the start lies past the end, so the start is held within the text.
    const int start = std::min<int>(GetSelectionStart(), text.size());
    text.erase(start, GetSelectionEnd() - start);
    const int end = InsertValid(text, start, units);
    // The selection was removed only from the local copy. If every unit is refused, nothing is
    // committed and the selected text stays.
    if (end > start) Commit(text, end);
}

int InputField::InsertValid(std::u16string& text, int position, std::u16string_view units) const {
    // The limit counts UTF-16 units, not characters: with a limit of 5 and 4 units present, a
    // surrogate pair does not fit. Insertion then stops, even if a shorter character follows.
    const size_t limit = m_CharacterLimit > 0 ? m_CharacterLimit : kLongestText;
    for (size_t i = 0; i < units.size();) {
        // A surrogate pair goes in whole or not at all.
        std::u16string character(units.substr(i, CodePointAt(units, i) > 0xFFFF ? 2 : 1));
        i += character.size();
        if (text.size() + character.size() > limit) break;
        // Both halves of a pair are judged against the same text and position, as nothing is
        // inserted until both pass. A refused character is skipped and the rest goes on, so "1a2"
        // becomes "12" where only the letter is refused.
        for (char16_t& unit : character) unit = Validate(text, position, unit);
        if (character.find(u'\0') != character.npos) continue;
        text.insert(position, character);
        position += static_cast<int>(character.size());
    }
    return position;
}

char16_t InputField::Validate(const std::u16string& text, int position, char16_t unit) const {
    const bool isLayout = IsMultiLine() && (unit == u'\n' || unit == u'\t');
    // Control characters are refused before a custom validator sees them. A pasted "a\r\nb"
    // becomes "a\nb" in a multi-line field and "ab" in a single-line one.
    if ((unit < u' ' && !isLayout) || unit == kDelete) return 0;
    // The copy keeps the callable alive if it replaces `onValidateInput` while it runs.
    if (const Validator validator = onValidateInput) return validator(ToUtf8(text), position, unit);
    return Allows(characterValidation, text, position, unit) ? unit : 0;
}

void InputField::Commit(std::u16string_view text, int caret) {
    // The text goes first, because the caret is clamped to its length. Listeners run last and find
    // both in place.
    SetRawText(text);
    SetCaretPosition(caret);
    SendValueChanged();
}

void InputField::SetRawText(std::u16string_view units) {
    m_Text = ToUtf8(units);
    // Writing the stored ends back clamps them to the new text: an anchor of 5 becomes 2 when 2
    // units remain. The members are passed, not the getters, which would add the composition's
    // length.
    SetSelectionAnchor(m_Anchor);
    SetSelectionFocus(m_Focus);
}

void InputField::SendValueChanged() {
    ValueChanged.Fire(std::string(m_Text));  // a copy, since a listener may change the text
}

void InputField::ActivateInputField() {
    if (m_IsFocused || !IsInteractable()) return;
    // Set before `Select`, so that the activation in `OnSelect` returns at once instead of
    // starting over.
    m_IsFocused = true;
    m_TextBeforeEditing = m_Text;
    MoveTextEnd(false);
    Select();
    // Selecting may run code that deactivates the field again, in which case text entry must not
    // begin.
    if (m_IsFocused) TextEntry::Begin(this);
}

void InputField::DeactivateInputField() {
    // Clearing the flag in the test makes a repeated call do nothing, so `EditEnded` fires once
    // for each session.
    if (!std::exchange(m_IsFocused, false)) return;
    TextEntry::End(this);
    m_Anchor = m_Focus;
    m_IsLabelStale = true;
    EditEnded.Fire(std::string(m_Text));
}

void InputField::OnEnabled() {
    Selectable::OnEnabled();
    m_IsLabelStale = true;
}

void InputField::OnDisabled() {
    DeactivateInputField();
    // With the focus gone this empties the caret's rectangles now, not at a later frame.
    ShowCaret();
    Selectable::OnDisabled();
}

}  // namespace engine
