#pragma once

#include "platform/base/math.h"

namespace engine {

/// A collider's shape as it stands in the world.
struct Volume {
    /// A capsule lies along its Y axis; one as wide as it is long is a sphere.
    enum class Kind { Box, Capsule };

    Kind kind = Kind::Box;
    Vector3 center;
    Quaternion rotation;
    Vector3 extents;  // half the size of the box around it, along its own axes

    /// Scaling through a hierarchy leaves rounding errors, which are no reason to build a shape again.
    bool HasShapeOf(const Volume& other) const {
        return kind == other.kind && Vector3::Approximately(extents, other.extents);
    }
};

}  // namespace engine
