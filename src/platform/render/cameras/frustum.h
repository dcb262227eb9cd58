#pragma once

#include <array>

#include "platform/base/math/bounds.h"

namespace engine {

/// The part of the world that a projection shows; everything, unless it is given one.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Matrix4x4& worldToClip);

    Frustum WithoutFarPlane() const;

    /// May be true for a box just outside a corner; never false for one that shows.
    bool Intersects(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> m_Planes;
};

}  // namespace engine
