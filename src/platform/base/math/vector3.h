/*
 * Defines the three-component vector that the two-dimensional operations also lean on. Component
 * arithmetic is constexpr and inline, while operations that depend on a direction go through
 * `Normalized`, whose zero result for very short vectors shapes their edge cases. Angles come back
 * in degrees, although `RotateTowards` takes its limit in radians.
 */
#pragma once

#include <cmath>

#include "platform/base/math/vector2.h"

namespace engine {

/// Axes are left-handed: +X right, +Y up, +Z forward.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Explicit, so a Vector2 does not turn into a point on the z = 0 plane unnoticed.
    constexpr explicit Vector3(Vector2 v, float z = 0) : x(v.x), y(v.y), z(z) {}

    static constexpr Vector3 Zero() { return {}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    // Axis 0 is x, 1 is y and every other index selects z; the index is not checked.
    constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    /// Exact; see `Approximately`.
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr Vector3 WithY(float newY) const { return {x, newY, z}; }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // False as soon as one component is NaN or infinite.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
    /// Zero when the vector is too short to have a direction.
    Vector3 Normalized() const;
    /// Some unit vector at a right angle to this one.
    Vector3 AnyPerpendicular() const;

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters, as swapping the arguments flips the result. Right with Up gives Forward.
    // Its length is the product of both lengths and the sine of the angle between them, so
    // parallel vectors give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    /// Less than 0.00001 apart.
    static bool Approximately(Vector3 a, Vector3 b);
    // Limits `t` to 0 to 1, unlike `LerpUnclamped`.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    /// The direction turns while the length is interpolated.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    // The part of `v` along `onto`, whose length does not matter: {3, 4, 0} onto {10, 0, 0} gives
    // {3, 0, 0}. Gives zero if `onto` is too short to have a direction.
    static Vector3 Project(Vector3 v, Vector3 onto);
    // What `Project` leaves over: {3, 4, 0} with normal {10, 0, 0} gives {0, 4, 0}. A normal
    // without a direction leaves `v` unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    // Limits the turn and the change of length separately. If either vector is too short to have a
    // direction, it moves in a straight line by `maxLengthChange` and ignores `maxRadians`.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
    /// Unsigned, 0 to 180 degrees; 0 when either has no direction.
    static float Angle(Vector3 a, Vector3 b);
    // `axis` decides only the sign, not the size: Right to Up is +90 about Forward and -90 about
    // Back.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
};

}  // namespace engine
