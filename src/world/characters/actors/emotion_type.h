#pragma once

#include "platform/base/enum_names.h"

/// The parts of a face that show a cell of a texture sheet.
enum class EmotionType { EYE_01, EYE_02, MOUTH_01 };

inline engine::EnumNames NamesOf(EmotionType) {
    using enum EmotionType;
    return {{"EYE_01", EYE_01}, {"EYE_02", EYE_02}, {"MOUTH_01", MOUTH_01}};
}
