#pragma once

#include "platform/base/math/vector3.h"

namespace engine {

/// A rotation. `a * b` applies b first. The all-zero quaternion acts as the identity.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {}; }
    /// Degrees: roll about Z, then pitch about X, then yaw about Y. Positive pitch looks down.
    static Quaternion Euler(float pitch, float yaw, float roll);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Turns +Z to `forward`; the identity when `forward` has no direction.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    constexpr Quaternion operator*(const Quaternion& q) const {
        if (IsZero()) return q;
        if (q.IsZero()) return *this;
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis(x, y, z);
        const Vector3 twice = Vector3::Cross(axis, v) * 2;
        return v + twice * w + Vector3::Cross(axis, twice);
    }
    constexpr Quaternion& operator*=(const Quaternion& q) { return *this = *this * q; }
    constexpr bool operator==(const Quaternion&) const = default;

    /// Each angle in [0, 360).
    Vector3 EulerAngles() const;
    Quaternion Normalized() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);
    /// Normalised, along the shortest arc, with `t` clamped.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

private:
    constexpr bool IsZero() const { return w == 0 && x == 0 && y == 0 && z == 0; }
};

}  // namespace engine
