/*
 * Polls an input field each frame and keeps its caret in `caretPosition`, with the text's length
 * beside it in `savedLen`, so that GetEmojiString still knows the place once focus is gone. While
 * the field has focus, the record follows it; without focus, a text that has grown moves the
 * recorded caret on and writes it back to the field. Text changes also pass through a script
 * function, whose first result replaces the text.
 */
#include "widgets/text_entry/caret_pos_recorder.h"

#include "core/util.h"
#include "platform/base/utf16.h"
#include "platform/input/input.h"
#include "widgets/text_entry/text_units.h"

using namespace engine;

namespace {

const RegisterComponent<CaretPosRecorder> kCaretPosRecorderType("CaretPosRecorder");

}  // namespace

void CaretPosRecorder::Describe(Fields<CaretPosRecorder>& fields) {
    fields.Add("input", &CaretPosRecorder::input);
}

Ref<InputField> CaretPosRecorder::Input_() {
    if (!input) input = GetComponent<InputField>();
    return input;
}

void CaretPosRecorder::OnFirstFrame() {
    if (!Input_()) return;
    m_ChangeListener = input->ValueChanged.Connect([this](const std::string& text) { OnInputValueChanged(text); });
}

void CaretPosRecorder::OnInputValueChanged(const std::string& text) {
    const auto results = OrvoFramework::Util::CallMethod("Str", "DeleteInvalidChar", text);
    if (!results || results->empty() || results->front().IsNil() || !input) return;
    input->SetText(results->front().ToString());
}

void CaretPosRecorder::OnFrame() {
    if (!Input_()) return;
    const int textLen = input->GetLength();
    if (input->IsFocused()) {
        if (Input::GetCompositionString().empty()) MoveCaretOutOfToken();
        caretPosition = input->GetCaretPosition();
        savedLen = textLen;
    } else if (textLen == 0) {
        caretPosition = 0;
        savedLen = 0;
    } else if (textLen > savedLen) {
        // The growth counts as an insertion at the caret: with the caret at 2, a saved length of 5
        // and a new length of 9, it goes to 2 + 9 - 5 = 6.
        caretPosition = std::clamp(caretPosition, 0, savedLen) + textLen - savedLen;
        input->SetCaretPosition(caretPosition);
        savedLen = textLen;
    }
}

void CaretPosRecorder::MoveCaretOutOfToken() {
    const int caret = input->GetCaretPosition();
    const auto token = TextUnits::TokenAround(ToUtf16(input->GetText()), caret);
    // The nearer edge wins, and a tie goes to the end: in "[ok]" at 0 to 4, caret 1 goes to 0,
    // carets 2 and 3 go to 4.
    if (token) input->SetCaretPosition(caret - token->start < token->end - caret ? token->start : token->end);
}

std::string CaretPosRecorder::GetEmojiString(std::string_view inputStr, std::string_view emojiStr) const {
    std::u16string text = ToUtf16(inputStr);
    // CharacterEnd also clamps the position, which may lie beyond a text shorter than the recorded
    // one.
    return ToUtf8(text.insert(TextUnits::CharacterEnd(text, caretPosition), ToUtf16(emojiStr)));
}
