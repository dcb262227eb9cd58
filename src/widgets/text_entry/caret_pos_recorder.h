#pragma once

#include "platform/scene/common.h"
#include "platform/ui/text/input_field.h"

/// Serves an input field that takes emoji: it passes every change through the scripts' `Str.DeleteInvalidChar`, keeps
/// the caret out of emoji tokens, and remembers the caret while the player is away picking one.
class CaretPosRecorder : public Component {
public:
    static void Describe(Fields<CaretPosRecorder>& fields);

    /// The text with the emoji put in at the recorded caret.
    std::string GetEmojiString(std::string_view inputStr, std::string_view emojiStr) const;

    int caretPosition = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    /// The authored field, else the one beside it.
    Ref<engine::InputField> Input_();
    void OnInputValueChanged(const std::string& text);
    void MoveCaretOutOfToken();

    Ref<engine::InputField> input;
    int savedLen = 0;  // the text's length when the caret was recorded
    ScopedConnection m_ChangeListener;
};
