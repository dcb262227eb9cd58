/*
 * Waits for the field's editing to end and writes back a shortened text if it has more than
 * `CharLimit` UTF-16 units.
 */
#include "widgets/text_entry/ui_char_limit.h"

#include "platform/base/utf16.h"
#include "widgets/text_entry/text_units.h"

using namespace engine;

namespace {

const RegisterComponent<UICharLimit> kUICharLimitType("UICharLimit");

}  // namespace

void UICharLimit::Describe(Fields<UICharLimit>& fields) {
    fields.Add("CharLimit", &UICharLimit::CharLimit).Add("_input", &UICharLimit::_input);
}

void UICharLimit::SetCharLimit(int limit) {
    CharLimit = limit;
    if (_input && _input->GetCharacterLimit() < limit) _input->SetCharacterLimit(limit);
}

void UICharLimit::OnEnabled() {
    // Enabling again finds the connection alive and does not add a second one.
    if (!_input || _submitEvent.IsConnected()) return;
    _submitEvent = _input->EditEnded.Connect([this](const std::string& text) { _OnSubmit(text); });
}

void UICharLimit::_OnSubmit(const std::string& val) {
    const std::u16string text = ToUtf16(val);
    if (CharLimit <= 0 || std::ssize(text) <= CharLimit || !_input) return;
    // A pair is not halved: with a limit of 5 and a pair in units 4 and 5, the cut falls at 4.
    _input->SetText(ToUtf8(text.substr(0, TextUnits::CharacterStart(text, CharLimit))));
}
