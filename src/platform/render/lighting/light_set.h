#pragma once

#include <algorithm>
#include <array>

#include "platform/base/math/bounds.h"

namespace engine {

/// The few lights that matter most to one object, as shaders/lighting.glslinc takes them.
struct LightSet {
    static constexpr int kCapacity = 4;

    /// Suns come first, then the lamps that are brightest at the object.
    static LightSet Choose(int layer, const Bounds& worldBounds);

    bool HasLamps() const {
        return std::ranges::any_of(positions, [](Vector4 position) { return position.w > 0; });
    }

    int count = 0;
    std::array<Vector4, kCapacity> positions;
    std::array<Vector3, kCapacity> colors;
};

}  // namespace engine
