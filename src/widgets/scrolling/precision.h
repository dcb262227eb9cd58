#pragma once

#include "platform/base/math.h"

/// Comparisons that overlook what rounding leaves in a scroll view's positions.
struct Precision {
    static constexpr float Epsilon = 0.01F;

    static bool Equal(float a, float b, float epsilon = Epsilon) { return std::abs(a - b) < epsilon; }

    static bool Equal(engine::Vector2 u, engine::Vector2 v, float epsilon = Epsilon) {
        if (epsilon < 0) epsilon = Epsilon;
        return Equal(u.x, v.x, epsilon) && Equal(u.y, v.y, epsilon);
    }
};
