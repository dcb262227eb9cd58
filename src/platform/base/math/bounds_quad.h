#pragma once

#include "platform/base/math/bounds.h"

namespace engine {

/// Four numbers that each sum works on at once, as one register holds them.
using FloatLanes = float __attribute__((vector_size(16)));
/// What comparing two `FloatLanes` gives: all bits of a lane set where it holds.
using LaneMask = int __attribute__((vector_size(16)));

/// Bit i is lane i's.
inline unsigned BitsOf(LaneMask mask) {
    return (mask[0] & 1U) | (mask[1] & 2U) | (mask[2] & 4U) | (mask[3] & 8U);
}

/// Four boxes, stored number by number, so that a test works each sum out for all four at once.
struct BoundsQuad {
    static constexpr int kLanes = 4;

    void Set(int lane, const Bounds& bounds) {
        for (int axis = 0; axis < 3; ++axis) {
            center[axis][lane] = bounds.center[axis];
            extents[axis][lane] = bounds.extents[axis];
        }
    }

    Bounds Get(int lane) const {
        Bounds bounds;
        for (int axis = 0; axis < 3; ++axis) {
            bounds.center[axis] = center[axis][lane];
            bounds.extents[axis] = extents[axis][lane];
        }
        return bounds;
    }

    FloatLanes center[3] = {};  // x, y and z of the four centres
    FloatLanes extents[3] = {};
};

}  // namespace engine
