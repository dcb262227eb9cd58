/*
 * Holds a pair of floats that is passed by value and whose operators return new values; the
 * compound forms are built on the plain ones, so the two cannot drift apart. Simple arithmetic is
 * constexpr and inline, while lengths need a square root at run time.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Right() { return {1, 0}; }
    static constexpr Vector2 Up() { return {0, 1}; }

    // Axis 0 is x and every other index selects y; the index is not checked.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Does not test `s`; dividing by zero gives infinities or NaN rather than an error.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    /// Exact; see `Approximately`.
    constexpr bool operator==(const Vector2&) const = default;

    // Enough for comparing lengths, provided the limit is squared too; it saves the square root.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero when the vector is too short to have a direction.
    Vector2 Normalized() const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Lets `t` run past the ends: from 2 to 4 with t = 1.5 gives 5. `Lerp` limits `t` to 0 to 1
    // first.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static bool Approximately(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // Takes each component on its own, so the result may equal neither argument: {1, 5} and {3, 2}
    // give {1, 2}.
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    // Lands exactly on `target` once it is within `maxDistance`.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
    /// Unsigned, 0 to 180 degrees.
    static float Angle(Vector2 a, Vector2 b);
    /// Positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to);
};

}  // namespace engine
