#pragma once

#include "platform/base/enum_names.h"
#include "platform/base/math/vector2.h"

namespace engine {

/// Where content sits in its area.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

inline EnumNames NamesOf(TextAnchor) {
    using enum TextAnchor;
    return {{"UpperLeft", UpperLeft},   {"UpperCenter", UpperCenter},   {"UpperRight", UpperRight},
            {"MiddleLeft", MiddleLeft}, {"MiddleCenter", MiddleCenter}, {"MiddleRight", MiddleRight},
            {"LowerLeft", LowerLeft},   {"LowerCenter", LowerCenter},   {"LowerRight", LowerRight}};
}

/// The anchor as a fraction of the area, from its bottom left.
constexpr Vector2 PivotOf(TextAnchor anchor) {
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return {column * 0.5F, 1 - row * 0.5F};
}

}  // namespace engine
