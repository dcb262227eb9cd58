/*
 * Computes the projection, the covered extent and the view matrix of a lens, moving unusable
 * settings to the nearest usable ones.
 */
#include "platform/render/cameras/lens.h"

#include "platform/scene/transform.h"

namespace engine {
namespace {

constexpr float kLeast = 0.001F;
constexpr float kWidestView = 179;

}  // namespace

Matrix4x4 Lens::Projection(float aspect) const {
    // Perspective needs a near plane above 0, while an orthographic one may lie at or behind the
    // eye. The far plane stays beyond it: near 5 and far 2 give a far plane of 5.001.
    const float nearPlane = orthographic ? nearClipPlane : std::max(nearClipPlane, kLeast);
    const float farPlane = std::max(farClipPlane, nearPlane + kLeast);
    const Vector2 half = HalfExtentAt(1, aspect);
    if (orthographic) return Matrix4x4::Ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    return Matrix4x4::Perspective(Mathf::Clamp(fieldOfView, kLeast, kWidestView), half.x / half.y, nearPlane, farPlane);
}

Vector2 Lens::HalfExtentAt(float distance, float aspect) const {
    const float slope = std::tan(Mathf::Clamp(fieldOfView, kLeast, kWidestView) * Mathf::kDeg2Rad / 2);
    // At 60 degrees and distance 10 this is tan(30°) * 10, about 5.77. A negative distance gives a
    // negative extent, which callers must expect.
    const float halfHeight = orthographic ? std::max(orthographicSize, kLeast) : slope * distance;
    return {halfHeight * std::max(aspect, kLeast), halfHeight};
}

Matrix4x4 ViewMatrixOf(const Transform& eye) {
    const Matrix4x4 unturn = Matrix4x4::TRS({}, eye.GetRotation().Inverse(), Vector3::One());
    // Read from right to left: move the eye to the origin, undo its rotation, then flip z, since
    // the object looks along +Z and the projection along -Z.
    return Matrix4x4::Scale({1, 1, -1}) * unturn * Matrix4x4::Translate(-eye.GetPosition());
}

}  // namespace engine
