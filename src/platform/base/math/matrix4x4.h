#pragma once

#include "platform/base/math/quaternion.h"
#include "platform/base/math/vector4.h"

namespace engine {

/// Stored by columns, as OpenGL takes it, and applied to column vectors. Starts as the identity.
struct Matrix4x4 {
    Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static constexpr Matrix4x4 Identity() { return {}; }
    /// Scales, then rotates, then translates. Inline: a matrix handed back by a call is stored in parts and then
    /// loaded whole, which stalls, and posing makes one for every bone.
    static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
        const auto [x, y, z, w] = rotation;
        const Vector3 right(1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y));
        const Vector3 up(2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x));
        const Vector3 forward(2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y));
        return {{{right * scale.x, 0}, {up * scale.y, 0}, {forward * scale.z, 0}, {translation, 1}}};
    }
    static Matrix4x4 Translate(Vector3 offset) { return TRS(offset, {}, Vector3::One()); }
    static Matrix4x4 Scale(Vector3 scale) { return TRS({}, {}, scale); }
    /// The projections follow OpenGL: view space looks along -Z, and clip depth runs from -1 to 1.
    static Matrix4x4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    float& operator()(int row, int column) { return columns[column][row]; }
    float operator()(int row, int column) const { return columns[column][row]; }
    const float* Data() const { return &columns[0].x; }

    constexpr Vector4 operator*(Vector4 v) const {
        return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
    }
    constexpr Matrix4x4 operator*(const Matrix4x4& m) const {
        return {{*this * m.columns[0], *this * m.columns[1], *this * m.columns[2], *this * m.columns[3]}};
    }
    bool operator==(const Matrix4x4&) const = default;

    /// With the perspective division.
    Vector3 MultiplyPoint(Vector3 point) const;
    /// For matrices without perspective.
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const { return (*this * Vector4(point, 1)).XYZ(); }
    constexpr Vector3 MultiplyVector(Vector3 vector) const { return (*this * Vector4(vector, 0)).XYZ(); }
    constexpr Vector3 GetTranslation() const { return columns[3].XYZ(); }

    float Determinant() const;
    /// All zeros when there is no inverse.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transposed() const;
};

}  // namespace engine
