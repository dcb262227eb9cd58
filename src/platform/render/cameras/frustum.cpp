/*
 * Reads the six clip planes out of a world-to-clip matrix, so that boxes can be tested in world
 * space.
 */
#include "platform/render/cameras/frustum.h"

namespace engine {

Frustum::Frustum(const Matrix4x4& worldToClip) {
    const Matrix4x4 rows = worldToClip.Transposed();
    for (int axis = 0; axis < 3; ++axis) {
        // Inside, -w <= x <= w, so w + x and w - x are both at least 0; each sum of rows is thus a
        // plane facing inwards.
        m_Planes[2 * axis] = rows.columns[3] + rows.columns[axis];
        m_Planes[2 * axis + 1] = rows.columns[3] - rows.columns[axis];
    }
    for (std::uint8_t plane = 0; plane < kPlanes; ++plane) {
        const Vector4& facing = m_Planes[plane];
        m_Reaches[plane] = {std::abs(facing.x), std::abs(facing.y), std::abs(facing.z)};
    }
}

Frustum Frustum::WithoutFarPlane() const {
    Frustum endless = *this;
    // The far plane is the last one written. As zeros it gives every box a height of 0, which is
    // not below 0 and so never beyond.
    endless.m_Planes.back() = {};
    endless.m_Reaches.back() = {};
    return endless;
}

}  // namespace engine
