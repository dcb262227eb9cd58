/*
 * Builds rotations from angles, axes and directions, reads them back as angles, and blends between
 * them. Angle and the Slerp family normalise their inputs first, which also turns an all-zero
 * quaternion into the identity. RotateTowards measures with Angle and then moves that share of the
 * way with SlerpUnclamped. GLM does the matrix conversion and the spherical blend.
 */
#include "platform/base/math/quaternion.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/base/math/mathf.h"

namespace engine {
namespace {

// GLM's constructor takes w first while this type puts it last; mixing the orders up compiles but
// gives another rotation.
glm::quat ToGlm(Quaternion q) {
    return {q.w, q.x, q.y, q.z};
}

Quaternion FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

/// Rounding can leave an angle a hair below zero, which must read 0 rather than 359.9999.
float ToDegreesInTurn(double radians) {
    constexpr float kNoise = 1e-4F;
    const float degrees = static_cast<float>(radians) * Mathf::kRad2Deg;
    return std::abs(degrees) < kNoise ? 0 : Mathf::Repeat(degrees, 360);
}

}  // namespace

// The turn about the vertical axis, then about the side axis, then about the forward one, multiplied out: frames turn
// things by angles every step, and three turns about unit axes need neither normalising nor two products.
Quaternion Quaternion::Euler(float pitch, float yaw, float roll) {
    // A quaternion holds the sine and cosine of half the turn.
    const float halfToRadians = Mathf::kDeg2Rad / 2;
    const float sx = std::sin(pitch * halfToRadians);
    const float cx = std::cos(pitch * halfToRadians);
    const float sy = std::sin(yaw * halfToRadians);
    const float cy = std::cos(yaw * halfToRadians);
    const float sz = std::sin(roll * halfToRadians);
    const float cz = std::cos(roll * halfToRadians);
    // With yaw and roll at 0 this comes down to (sx, 0, 0, cx), a plain turn about X.
    return {cz * cy * sx + cx * sy * sz, cz * cx * sy - cy * sx * sz, cy * cx * sz - cz * sx * sy,
            cy * cx * cz + sx * sy * sz};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 direction = axis.Normalized();
    if (direction == Vector3::Zero()) return Identity();
    const float half = degrees * Mathf::kDeg2Rad / 2;
    const Vector3 part = direction * std::sin(half);
    return {part.x, part.y, part.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = forward.Normalized();
    if (z == Vector3::Zero()) return Identity();
    // The side axis. `up` need not be perpendicular to `forward`, since the cross product drops
    // the part along it.
    const Vector3 x = Vector3::Cross(up.Normalized(), z).Normalized();
    // When `up` is parallel to `forward` there is no side axis, so the direct turn from +Z is
    // used.
    if (x == Vector3::Zero()) return FromToRotation(Vector3::Forward(), z);
    const Vector3 y = Vector3::Cross(z, x);
    // GLM reads the nine numbers by columns: where X, Y and Z end up.
    return FromGlm(glm::quat_cast(glm::mat3(x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z)));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 axis = Vector3::Cross(from.Normalized(), to.Normalized()).Normalized();
    // Parallel directions have no cross product. If they are opposite, any perpendicular serves
    // for the half turn; if they are equal, the angle is 0 and the axis does not matter.
    if (axis == Vector3::Zero()) axis = from.AnyPerpendicular();
    return AngleAxis(Vector3::Angle(from, to), axis);
}

Vector3 Quaternion::EulerAngles() const {
    constexpr double kGimbalLock = 0.9999995;
    const glm::dquat q = glm::normalize(glm::dquat(w, x, y, z));
    const double sinPitch = 2 * (q.w * q.x - q.y * q.z);
    // Catches pitches within about 0.06 degrees of vertical, and also keeps a sine that rounding
    // pushed past 1 away from asin.
    if (std::abs(sinPitch) > kGimbalLock) {
        // Looking straight up or down, yaw and roll are one turn; it is reported as yaw.
        return {sinPitch > 0 ? 90.0F : 270.0F, ToDegreesInTurn(2 * std::atan2(q.y, q.w)), 0};
    }
    const double yaw = std::atan2(2 * (q.w * q.y + q.x * q.z), 1 - 2 * (q.x * q.x + q.y * q.y));
    const double roll = std::atan2(2 * (q.w * q.z + q.x * q.y), 1 - 2 * (q.x * q.x + q.z * q.z));
    return {ToDegreesInTurn(std::asin(sinPitch)), ToDegreesInTurn(yaw), ToDegreesInTurn(roll)};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    // Written as a negation so that a not-a-number length fails too.
    if (!(length > 0) || !std::isfinite(length)) return Identity();
    return {x / length, y / length, z / length, w / length};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // Inverse just flips signs, which undoes a rotation only at unit length, so both are
    // normalised first.
    const Quaternion turn = a.Normalized().Inverse() * b.Normalized();
    // The absolute value keeps the angle within 180 degrees, as q and -q are the same rotation;
    // atan2 stays precise for small angles, where acos would not.
    return 2 * std::atan2(Vector3(turn.x, turn.y, turn.z).Magnitude(), std::abs(turn.w)) * Mathf::kRad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    // Left at zero, `a` would add nothing to the sum, and any `t` above 0 would jump straight to
    // `b`.
    if (a.IsZero()) a = Identity();
    if (b.IsZero()) b = Identity();
    t = Mathf::Clamp01(t);
    // Negating b's weight when the two point apart takes the shorter way round.
    const float weightOfB = Dot(a, b) < 0 ? -t : t;
    return FromGlm(ToGlm(a) * (1 - t) + ToGlm(b) * weightOfB).Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    return FromGlm(glm::slerp(ToGlm(a.Normalized()), ToGlm(b.Normalized()), t)).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The test for 0 protects the division when `maxDegrees` is negative. With 90 degrees to go
    // and 30 allowed, `t` is a third.
    if (angle == 0 || angle <= maxDegrees) return to;
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

}  // namespace engine
