#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/base/math.h"

namespace engine {

inline void PrintTo(const Vector2& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}

inline void PrintTo(const Vector3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

inline void PrintTo(const Color& c, std::ostream* out) {
    *out << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

inline void PrintTo(const Color32& c, std::ostream* out) {
    *out << "rgba(" << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a << ')';
}

inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << r.width << " x " << r.height << " at (" << r.x << ", " << r.y << ')';
}

}  // namespace engine

MATCHER_P2(IsWithin, expected, tolerance, "") {
    return (arg - expected).Magnitude() <= tolerance;
}

/// `EXPECT_THAT(position, IsNear(1, 0, 2))`; `IsWithin(vector, tolerance)` takes another tolerance.
inline auto IsNear(float x, float y, float z) {
    return IsWithin(engine::Vector3(x, y, z), 1e-3F);
}

inline auto IsNear(float x, float y) {
    return IsWithin(engine::Vector2(x, y), 1e-3F);
}
