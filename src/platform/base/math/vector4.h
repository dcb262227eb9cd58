/*
 * Holds four floats with componentwise arithmetic, and converts to and from Vector3 by adding or
 * dropping w.
 */
#pragma once

#include "platform/base/math/vector3.h"

namespace engine {

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(Vector3 v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}

    // Splits the range in halves: below 2 gives x for 0 and otherwise y; from 2 up gives z for 2
    // and otherwise w. The index is not checked.
    constexpr float& operator[](int axis) { return axis < 2 ? (axis == 0 ? x : y) : (axis == 2 ? z : w); }
    constexpr float operator[](int axis) const { return axis < 2 ? (axis == 0 ? x : y) : (axis == 2 ? z : w); }
    constexpr Vector4 operator+(Vector4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vector4 operator-(Vector4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr bool operator==(const Vector4&) const = default;

    // Drops w without dividing by it, so a homogeneous point must be divided first.
    constexpr Vector3 XYZ() const { return {x, y, z}; }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
};

}  // namespace engine
