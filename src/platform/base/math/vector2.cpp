/*
 * Most operations here lift their arguments to Vector3 with z = 0, run the version there and drop
 * z again, so Vector3 decides the tolerances and edge cases.
 */
#include "platform/base/math/vector2.h"

#include "platform/base/math/mathf.h"
#include "platform/base/math/vector3.h"

namespace engine {

Vector2 Vector2::Normalized() const {
    return Vector3(*this).Normalized().XY();
}

bool Vector2::Approximately(Vector2 a, Vector2 b) {
    return Vector3::Approximately(Vector3(a), Vector3(b));
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    // Works per component; `fmin` passes over a NaN and yields the other operand.
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)};
}

Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)};
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    return Vector3::ClampMagnitude(Vector3(v), maxLength).XY();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return Vector3::MoveTowards(Vector3(current), Vector3(target), maxDistance).XY();
}

float Vector2::Angle(Vector2 a, Vector2 b) {
    return Vector3::Angle(Vector3(a), Vector3(b));
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // With z = 0 the cross product points along Z alone, so Forward picks its sign: Right to Up
    // gives +90.
    return Vector3::SignedAngle(Vector3(from), Vector3(to), Vector3::Forward());
}

}  // namespace engine
