/*
 * Builds projections, inverses and transposes by passing matrices to GLM and back, while points
 * are multiplied with the type's own operators.
 */
#include "platform/base/math/matrix4x4.h"

#include <bit>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/math/mathf.h"

namespace engine {
namespace {

glm::mat4 ToGlm(const Matrix4x4& matrix) {
    // Both types are sixteen floats stored by columns, so the bits carry over unchanged; a
    // difference in size would not compile.
    return std::bit_cast<glm::mat4>(matrix);
}

Matrix4x4 FromGlm(const glm::mat4& matrix) {
    return std::bit_cast<Matrix4x4>(matrix);
}

}  // namespace

Matrix4x4 Matrix4x4::Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    // Half the height of the near plane: 90 degrees at a distance of 1 gives 1.
    const float top = nearPlane * std::tan(verticalDegrees * Mathf::kDeg2Rad / 2);
    const float right = top * aspect;
    return FromGlm(glm::frustum(-right, right, -top, top, nearPlane, farPlane));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    return FromGlm(glm::ortho(left, right, bottom, top, nearPlane, farPlane));
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 result = *this * Vector4(point, 1);
    // A w of 0 has no finite point, so zero is returned instead of dividing.
    return result.w == 0 ? Vector3::Zero() : result.XYZ() / result.w;
}

float Matrix4x4::Determinant() const {
    return glm::determinant(ToGlm(*this));
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Rejects zero, infinite, not-a-number and subnormal determinants, so a uniform scale of 1e-13
    // counts as having no inverse.
    if (!std::isnormal(Determinant())) return FromGlm(glm::mat4(0));
    return FromGlm(glm::inverse(ToGlm(*this)));
}

Matrix4x4 Matrix4x4::Transposed() const {
    return FromGlm(glm::transpose(ToGlm(*this)));
}

}  // namespace engine
