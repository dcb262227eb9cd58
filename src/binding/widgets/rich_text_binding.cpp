/*
 * Binds the Text subclasses that handle links, emoji and shrinking, and two helper components for
 * text entry. Each Bind function stands alone and has its own registration constant, so one can be
 * changed or removed without touching the others.
 */
#include "binding/binding.h"
#include "widgets/text_entry/caret_pos_recorder.h"
#include "widgets/text_entry/ui_char_limit.h"
#include "widgets/texts/emoji_text.h"
#include "widgets/texts/shrink_text.h"
#include "widgets/texts/text_pic.h"

using namespace engine;

namespace {

// Scripts know the link switch as IsHandleHref, though the C++ accessors are HandlesLinks and
// SetHandlesLinks. The preferred sizes have a getter only, so scripts cannot assign them.
void BindEmojiText(script::Module& module) {
    using Self = EmojiText;
    module.Class<Self, Text>("EmojiText")
        .Field("HrefClickAction", &Self::HrefClickAction)
        .Property("IsHandleHref", &Self::HandlesLinks, &Self::SetHandlesLinks)
        .Property("preferredWidth", &Self::GetPreferredWidth)
        .Property("preferredHeight", &Self::GetPreferredHeight);
}

void BindTextPic(script::Module& module) {
    using Self = TextPic;
    // The script name luaFunction stands for the member m_luaFunction, so renaming the member need
    // not disturb scripts. onHrefClick goes through accessors, while EmojiText binds its
    // HrefClickAction as a field.
    module.Class<Self, Text>("TextPic")
        .Method("SetVerticesDirty", &Self::SetVerticesDirty)
        .Method("OnPointerClick", &Self::OnPointerClick)
        .Property("onHrefClick", &Self::GetHrefClickEvent, &Self::SetHrefClickEvent)
        .Field("luaFunction", &Self::m_luaFunction)
        .Property("preferredWidth", &Self::GetPreferredWidth)
        .Property("preferredHeight", &Self::GetPreferredHeight);
}

void BindShrinkText(script::Module& module) {
    // Bound without a setter, so scripts can only read it.
    module.Class<ShrinkText, Text>("ShrinkText").Property("VisibleLines", &ShrinkText::VisibleLines);
}

void BindInputHelpers(script::Module& module) {
    module.Class<CaretPosRecorder, Component>("CaretPosRecorder")
        .Method("GetEmojiString", &CaretPosRecorder::GetEmojiString)
        .Field("caretPosition", &CaretPosRecorder::caretPosition);
    // CharLimit can be written directly as a field, which does not pass through SetCharLimit.
    module.Class<UICharLimit, Component>("UICharLimit")
        .Method("SetCharLimit", &UICharLimit::SetCharLimit)
        .Method("OnEnabled", &UICharLimit::OnEnabled)
        .Field("CharLimit", &UICharLimit::CharLimit);
}

const RegisterBinding kEmojiTextBinding(BindEmojiText);
const RegisterBinding kTextPicBinding(BindTextPic);
const RegisterBinding kShrinkTextBinding(BindShrinkText);
const RegisterBinding kInputHelpersBinding(BindInputHelpers);

}  // namespace
