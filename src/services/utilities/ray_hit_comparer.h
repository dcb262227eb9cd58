#pragma once

#include <cmath>

#include "platform/physics/physics.h"

/// Orders ray hits nearest first: `std::ranges::stable_sort(hits, RayHitComparer::Comparer)`.
struct RayHitComparer {
    static const RayHitComparer Comparer;

    /// Below 0 when `x` comes first. A distance that is not a number comes before all others.
    static int Compare(const engine::RaycastHit& x, const engine::RaycastHit& y) {
        if (std::isnan(x.distance) || std::isnan(y.distance)) return std::isnan(y.distance) - std::isnan(x.distance);
        return (x.distance > y.distance) - (x.distance < y.distance);
    }

    bool operator()(const engine::RaycastHit& x, const engine::RaycastHit& y) const { return Compare(x, y) < 0; }
};

inline const RayHitComparer RayHitComparer::Comparer;
