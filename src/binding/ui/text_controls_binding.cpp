/*
 * Registers text, input fields, dropdowns, the joystick and the immediate GUI with the script
 * module. Each control has its own bind function and its own registration constant, so none of
 * them calls another. Most members are bound straight to C++ accessors, while small adapters stand
 * in where the C++ form does not suit scripts. SetValidator guards a script callback that may die
 * before the field does, and the dropdown adapters trade options for plain strings.
 */
#include "binding/binding.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/joystick.h"
#include "platform/ui/debug/immediate_gui.h"
#include "platform/ui/text/input_field.h"

using namespace engine;

namespace {

using ValidateInput = Callback<char16_t(const std::string&, int, char16_t)>;

// Installs a script function as the field's character filter, replacing the one before. An empty
// callback just removes the filter, because the old one is cleared before the check.
void SetValidator(InputField& field, const ValidateInput& validator) {
    field.onValidateInput = nullptr;
    if (!validator) return;
    // The callback is captured by copy, since the field keeps this function long after the
    // reference passed in has gone.
    field.onValidateInput = [validator](const std::string& text, int position, char16_t unit) {
        // Liveness is tested at each call, not once at installation, because the script side can
        // go away in between. A dead callback returns the unit unchanged, so an 'a' stays an 'a'
        // and typing goes on unfiltered.
        return validator.IsAlive() ? validator(text, position, unit) : unit;
    };
}

std::vector<std::string> GetOptionTexts(const Dropdown& dropdown) {
    // Scripts receive a fresh list of texts, so editing it does not touch the dropdown; changes go
    // through AddOptions and ClearOptions.
    std::vector<std::string> texts;
    for (const DropdownOption& option : dropdown.GetOptions()) texts.push_back(option.text);
    return texts;
}

void AddOptionTexts(Dropdown& dropdown, const std::vector<std::string>& texts) {
    // Each text is wrapped as a one-option list and added on its own, in order: three texts make
    // three AddOptions calls, and an empty list makes none.
    for (const std::string& text : texts) dropdown.AddOptions({{text}});
}

void BindText(script::Module& module) {
    module.Enum<TextAnchor>("OrvoEngine.TextAnchor");
    module.Enum<FontStyle>("OrvoEngine.FontStyle");
    module.Enum<HorizontalWrapMode>("OrvoEngine.HorizontalWrapMode");
    module.Enum<VerticalWrapMode>("OrvoEngine.VerticalWrapMode");

    // HasCharacter takes one UTF-16 unit, so a character beyond the basic plane, which needs two
    // units, cannot be asked about in a single call.
    module.Class<Font, Object>("OrvoEngine.Font")
        .StaticProperty("default", &Font::Default)
        .Method("HasCharacter", [](const Font& font, char16_t unit) { return font.HasCharacter(unit); });

    module.Class<Text, Graphic>("OrvoEngine.UI.Text")
        .Property("text", &Text::GetText, &Text::SetText)
        .Property("font", &Text::GetFont, &Text::SetFont)
        .Property("fontSize", &Text::GetFontSize, &Text::SetFontSize)
        .Property("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle)
        .Property("lineSpacing", &Text::GetLineSpacing, &Text::SetLineSpacing)
        .Property("richText", &Text::IsRichText, &Text::SetRichText)
        .Property("alignment", &Text::GetAlignment, &Text::SetAlignment)
        .Property("horizontalOverflow", &Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow)
        .Property("verticalOverflow", &Text::GetVerticalOverflow, &Text::SetVerticalOverflow)
        .Property("bestFit", &Text::IsBestFit, &Text::SetBestFit)
        .Property("bestFitMinSize", &Text::GetBestFitMinSize, &Text::SetBestFitMinSize)
        .Property("bestFitMaxSize", &Text::GetBestFitMaxSize, &Text::SetBestFitMaxSize)
        .Property("preferredWidth", &Text::GetPreferredWidth)
        .Property("preferredHeight", &Text::GetPreferredHeight)
        .Property("pixelsPerUnit", &Text::GetPixelsPerUnit);
}

void BindInputField(script::Module& module) {
    // The script names nest these enums under InputField although the C++ types stand on their
    // own, so the prefix has to be kept by hand in each string.
    module.Enum<LineType>("OrvoEngine.UI.InputField.LineType");
    module.Enum<InputType>("OrvoEngine.UI.InputField.InputType");
    module.Enum<CharacterValidation>("OrvoEngine.UI.InputField.CharacterValidation");

    // onValidateInput is write-only and goes through SetValidator rather than straight to the
    // member, so that the liveness guard is always added for scripts. The events are ReadOnly:
    // scripts can reach them but not replace them.
    module.Class<InputField, Selectable>("OrvoEngine.UI.InputField")
        .Property("text", &InputField::GetText, &InputField::SetText)
        .Property("textComponent", &InputField::GetTextComponent, &InputField::SetTextComponent)
        .Property("placeholder", &InputField::GetPlaceholder, &InputField::SetPlaceholder)
        .Property("characterLimit", &InputField::GetCharacterLimit, &InputField::SetCharacterLimit)
        .Property("lineType", &InputField::GetLineType, &InputField::SetLineType)
        .Property("inputType", &InputField::GetInputType, &InputField::SetInputType)
        .Property("multiLine", &InputField::IsMultiLine)
        .Property("isFocused", &InputField::IsFocused)
        .Property("caretPosition", &InputField::GetCaretPosition, &InputField::SetCaretPosition)
        .Property("selectionAnchorPosition", &InputField::GetSelectionAnchor, &InputField::SetSelectionAnchor)
        .Property("selectionFocusPosition", &InputField::GetSelectionFocus, &InputField::SetSelectionFocus)
        .Field("readOnly", &InputField::readOnly)
        .Field("characterValidation", &InputField::characterValidation)
        .Field("selectionColor", &InputField::selectionColor)
        .WriteOnly("onValidateInput", &SetValidator)
        .ReadOnly("onValueChanged", &InputField::ValueChanged)
        .ReadOnly("onEndEdit", &InputField::EditEnded)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField)
        .Method("SelectAll", &InputField::SelectAll)
        .Method("MoveTextStart", &InputField::MoveTextStart)
        .Method("MoveTextEnd", &InputField::MoveTextEnd);
}

void BindDropdown(script::Module& module) {
    // The member is called listTemplate because template is a C++ keyword; scripts still use the
    // name template. The options property has no setter, as GetOptionTexts returns only a copy.
    module.Class<Dropdown, Selectable>("OrvoEngine.UI.Dropdown")
        .Property("value", &Dropdown::GetValue, &Dropdown::SetValue)
        .Property("options", &GetOptionTexts)
        .Property("captionText", &Dropdown::GetCaptionText, &Dropdown::SetCaptionText)
        .Property("isOpen", &Dropdown::IsOpen)
        .Field("template", &Dropdown::listTemplate)
        .ReadOnly("onValueChanged", &Dropdown::ValueChanged)
        .Method("AddOptions", &AddOptionTexts)
        .Method("ClearOptions", &Dropdown::ClearOptions)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
}

void BindJoystick(script::Module& module) {
    module.Class<Joystick, UiComponent>("Joysticks.Joystick")
        .Property("value", &Joystick::GetValue)
        .Property("isHeld", &Joystick::IsHeld)
        .Field("knob", &Joystick::knob)
        .Field("radius", &Joystick::radius)
        .Field("horizontalAxis", &Joystick::horizontalAxis)
        .Field("verticalAxis", &Joystick::verticalAxis)
        .ReadOnly("onValueChanged", &Joystick::ValueChanged);
}

void BindGui(script::Module& module) {
    // The lambdas pin each function to an area and a text. Button passes its result back to the
    // script, while Label returns nothing.
    module.Library("OrvoEngine.Gui")
        .Function("Label", [](Rect area, const std::string& text) { Gui::Label(area, text); })
        .Function("Button", [](Rect area, const std::string& text) { return Gui::Button(area, text); });
}

const RegisterBinding kTextBinding(BindText);
const RegisterBinding kInputFieldBinding(BindInputField);
const RegisterBinding kDropdownBinding(BindDropdown);
const RegisterBinding kJoystickBinding(BindJoystick);
const RegisterBinding kGuiBinding(BindGui);

}  // namespace
