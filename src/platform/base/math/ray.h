#pragma once

#include "platform/base/math/vector3.h"

namespace engine {

/// A half-line from `origin`.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();  // of unit length

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
