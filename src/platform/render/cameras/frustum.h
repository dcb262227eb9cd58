#pragma once

#include <array>
#include <cmath>

#include "platform/base/math/bounds.h"

namespace engine {

/// The part of the world that a projection shows; everything, unless it is given one.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Matrix4x4& worldToClip);

    Frustum WithoutFarPlane() const;

    /// May be true for a box just outside a corner; never false for one that shows.
    bool Intersects(const Bounds& bounds) const {
        // Inline: culling runs this for every object in view of every camera.
        for (const Vector4& plane : m_Planes) {
            const float centerHeight = Vector3::Dot(plane.XYZ(), bounds.center) + plane.w;
            const float reach = Vector3::Dot({std::abs(plane.x), std::abs(plane.y), std::abs(plane.z)}, bounds.extents);
            if (centerHeight + reach < 0) return false;
        }
        return true;
    }

private:
    std::array<Vector4, 6> m_Planes;
};

}  // namespace engine
