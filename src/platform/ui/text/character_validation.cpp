/*
 * Names the validation modes and decides whether one UTF-16 unit may be inserted into the text at
 * a position.
 */
#include "platform/ui/text/character_validation.h"

namespace engine {

EnumNames NamesOf(CharacterValidation) {
    using enum CharacterValidation;
    return {{"None", None}, {"Integer", Integer}, {"Decimal", Decimal}, {"Alphanumeric", Alphanumeric}};
}

bool Allows(CharacterValidation validation, std::u16string_view text, int position, char16_t unit) {
    if (validation == CharacterValidation::None) return true;
    const bool isDigit = unit >= u'0' && unit <= u'9';
    if (validation == CharacterValidation::Alphanumeric) {
        return isDigit || (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
    }
    // Nothing may go in front of a leading minus, which also rules out a second one.
    if (position == 0 && text.starts_with(u'-')) return false;
    // Decimal takes one point, so 1.5 accepts no other.
    if (unit == u'.') return validation == CharacterValidation::Decimal && text.find(u'.') == text.npos;
    return isDigit || (unit == u'-' && position == 0);
}

}  // namespace engine
