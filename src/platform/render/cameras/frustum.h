#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "platform/base/math/bounds_quad.h"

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
        for (std::uint8_t plane = 0; plane < kPlanes; ++plane) {
            if (IsBeyond(plane, bounds)) return false;
        }
        return true;
    }
    /// The same for four boxes at once: bit i is set when box i may show. The plane that `firstPlane` names is tried
    /// first, and it is left at a plane that puts all four outside: boxes out of view mostly stay beyond the same
    /// plane, frame after frame. The figures are those of the test of one box.
    unsigned IntersectsEach(const BoundsQuad& boxes, std::uint8_t& firstPlane) const {
        constexpr unsigned kAllOut = (1U << BoundsQuad::kLanes) - 1;
        unsigned out = BitsOf(AreBeyond(firstPlane, boxes));
        for (std::uint8_t plane = 0; plane < kPlanes && out != kAllOut; ++plane) {
            if (plane == firstPlane) continue;
            out |= BitsOf(AreBeyond(plane, boxes));
            if (out == kAllOut) firstPlane = plane;
        }
        return ~out & kAllOut;
    }

private:
    static constexpr std::uint8_t kPlanes = 6;

    bool IsBeyond(std::uint8_t plane, const Bounds& bounds) const {
        const Vector4& facing = m_Planes[plane];
        const float centerHeight = Vector3::Dot(facing.XYZ(), bounds.center) + facing.w;
        return centerHeight + Vector3::Dot(m_Reaches[plane], bounds.extents) < 0;
    }

    LaneMask AreBeyond(std::uint8_t plane, const BoundsQuad& boxes) const {
        const Vector4& facing = m_Planes[plane];
        const Vector3& reach = m_Reaches[plane];
        const auto& [center, extents] = boxes;
        const FloatLanes centerHeight = facing.x * center[0] + facing.y * center[1] + facing.z * center[2] + facing.w;
        return centerHeight + (reach.x * extents[0] + reach.y * extents[1] + reach.z * extents[2]) < 0;
    }

    std::array<Vector4, kPlanes> m_Planes;
    std::array<Vector3, kPlanes> m_Reaches;  // the normals' sizes along the axes, which a box's extents reach out by
};

}  // namespace engine
