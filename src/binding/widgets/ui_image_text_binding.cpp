/*
 * Binds UIImageText, whose two SetValue overloads share one script name; Pick selects each by its
 * parameter type, since the bare member name would be ambiguous.
 */
#include "binding/binding.h"
#include "widgets/texts/ui_image_text.h"

namespace {

void BindImageText(script::Module& module) {
    module.Class<UIImageText, Component>("UIImageText")
        .Method("SetSprite", &UIImageText::SetSprite)
        .Method("SetValue", Pick<int>(&UIImageText::SetValue))
        .Method("SetValue", Pick<const std::string&>(&UIImageText::SetValue))
        .Field("RawImg", &UIImageText::RawImg);
}

const RegisterBinding kImageTextBinding(BindImageText);

}  // namespace
