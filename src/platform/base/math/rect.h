#pragma once

#include "platform/base/math/vector2.h"

namespace engine {

/// (x, y) is the corner with the lowest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 corner, Vector2 size) : Rect(corner.x, corner.y, size.x, size.y) {}
    static constexpr Rect MinMax(Vector2 min, Vector2 max) { return {min, max - min}; }

    constexpr bool operator==(const Rect&) const = default;

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }

    /// The low edges are inside, the high ones outside.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    constexpr bool Overlaps(const Rect& r) const {
        return r.XMax() > x && r.x < XMax() && r.YMax() > y && r.y < YMax();
    }

    /// Of no size when the two do not overlap.
    Rect Intersection(const Rect& other) const {
        const Vector2 min = Vector2::Max(Min(), other.Min());
        return MinMax(min, Vector2::Max(min, Vector2::Min(Max(), other.Max())));
    }
};

}  // namespace engine
