#pragma once

#include <cmath>
#include <optional>

#include "platform/base/math/ray.h"
#include "platform/base/math/vector3.h"

namespace engine {

/// The points p with Dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0;

    Plane() = default;
    Plane(Vector3 facing, Vector3 point) : normal(facing.Normalized()), distance(-Vector3::Dot(normal, point)) {}

    /// Positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }

    /// How far along the ray the plane lies; none when it is parallel or behind.
    std::optional<float> Raycast(const Ray& ray) const {
        constexpr float kParallel = 1e-7F;
        const float approach = Vector3::Dot(ray.direction, normal);
        if (std::abs(approach) < kParallel) return std::nullopt;
        const float along = -GetDistanceToPoint(ray.origin) / approach;
        return along >= 0 ? std::optional(along) : std::nullopt;
    }
};

}  // namespace engine
