#pragma once

#include "platform/base/math/vector2.h"

namespace engine {

class FieldReader;

/// Distances inward from the four edges. In content: one number for all, or [left, right, top, bottom].
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    bool operator==(const RectOffset&) const = default;

    /// Left and right together, and top and bottom together.
    Vector2 Total() const { return Vector2(left, top) + Vector2(right, bottom); }
};

void ReadValue(RectOffset& value, const FieldReader& reader);

}  // namespace engine
