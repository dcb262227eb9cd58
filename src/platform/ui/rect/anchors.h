#pragma once

#include "platform/base/math/vector2.h"

namespace engine {

class FieldReader;

/// The part of its parent that a rectangle hangs on. In content: a name such as "TopLeft" or "Fill", or
/// [minX, minY, maxX, maxY].
struct Anchors {
    Vector2 min;
    Vector2 max;
};

void ReadValue(Anchors& value, const FieldReader& reader);

}  // namespace engine
