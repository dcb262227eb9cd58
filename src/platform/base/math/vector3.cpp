/*
 * Implements the vector operations that need lengths, directions or angles. Normalizing sends
 * vectors that are too short to zero, and projection, perpendiculars and turning build on that
 * result. Slerp and RotateTowards share one scheme: find a direction with Turn, then scale it to a
 * separately computed length.
 */
#include "platform/base/math/vector3.h"

#include <algorithm>

#include "platform/base/math/mathf.h"
#include "platform/base/math/quaternion.h"
#include "platform/base/math/smoothing.h"

namespace engine {
namespace {

// At or below this length a vector has no direction; points closer than this count as equal.
constexpr float kShortestLength = 1e-5F;

/// The direction of `from`, turned towards `to` by `degrees`.
Vector3 Turn(Vector3 from, Vector3 to, float degrees) {
    Vector3 axis = Vector3::Cross(from.Normalized(), to.Normalized()).Normalized();
    // Directions that are parallel or opposite have no cross product to turn about. For opposite
    // ones any perpendicular axis will do.
    if (axis == Vector3::Zero()) axis = from.AnyPerpendicular();
    return Quaternion::AngleAxis(degrees, axis) * from.Normalized();
}

}  // namespace

Vector3 Vector3::Normalized() const {
    const float length = Magnitude();
    return length > kShortestLength ? *this / length : Zero();
}

Vector3 Vector3::AnyPerpendicular() const {
    const Vector3 direction = Normalized();
    // A helper nearly parallel to the direction would leave almost nothing after projection, so a
    // steep direction uses Right instead. A zero vector ends up with Up.
    const Vector3 helper = std::abs(direction.y) < 0.9F ? Up() : Right();
    const Vector3 perpendicular = ProjectOnPlane(helper, direction);
    return perpendicular.Normalized();
}

bool Vector3::Approximately(Vector3 a, Vector3 b) {
    return (a - b).SqrMagnitude() < kShortestLength * kShortestLength;
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    // Without two directions there is no angle to turn through, so it blends in a straight line.
    if (a.Magnitude() <= kShortestLength || b.Magnitude() <= kShortestLength) return Lerp(a, b, t);
    // From {2, 0, 0} to {0, 4, 0} with t = 0.5, this turns 45 degrees and gives length 3.
    return Turn(a, b, Angle(a, b) * t) * Mathf::Lerp(a.Magnitude(), b.Magnitude(), t);
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vector3 Vector3::Project(Vector3 v, Vector3 onto) {
    const Vector3 direction = onto.Normalized();
    return direction * Dot(v, direction);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 normal) {
    return v - Project(v, normal);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    return v.Magnitude() > maxLength ? v.Normalized() * maxLength : v;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 offset = target - current;
    const float distance = offset.Magnitude();
    // The zero test matters when `maxDistance` is negative: the second test then fails, and the
    // step would divide by zero.
    if (distance == 0 || distance <= maxDistance) return target;
    return current + offset / distance * maxDistance;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange) {
    if (current.Magnitude() <= kShortestLength || target.Magnitude() <= kShortestLength) {
        return MoveTowards(current, target, maxLengthChange);
    }
    const float degrees = std::min(Angle(current, target), maxRadians * Mathf::kRad2Deg);
    const float length = Mathf::MoveTowards(current.Magnitude(), target.Magnitude(), maxLengthChange);
    return Turn(current, target, degrees) * length;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    return DampedStep(current, target, velocity, smoothTime, maxSpeed, deltaTime, ClampMagnitude, Dot);
}

float Vector3::Angle(Vector3 a, Vector3 b) {
    if (a == Zero() || b == Zero()) return 0;
    // Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arc cosine of the
    // dot product loses precision.
    return std::atan2(Cross(a, b).Magnitude(), Dot(a, b)) * Mathf::kRad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

}  // namespace engine
