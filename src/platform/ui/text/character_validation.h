#pragma once

#include <string_view>

#include "platform/base/enum_names.h"

namespace engine {

enum class CharacterValidation { None, Integer, Decimal, Alphanumeric };

EnumNames NamesOf(CharacterValidation);

/// Whether `unit` may be put into `text` at `position`.
bool Allows(CharacterValidation validation, std::u16string_view text, int position, char16_t unit);

}  // namespace engine
