/*
 * Computes where the parabolas of two neighbouring arcs cross for a given sweep line.
 */
#include "services/voronoi/tree_nodes.h"

#include <cmath>

namespace VoronoiVq {

void Breakpoint::SetPosition(float x, float y) {
    _x = x;
    _y = y;
}

bool Breakpoint::CalculateBreakpoint(float sweepLine) {
    const VectorNode& left = _leftListEvent->GetNode();
    const VectorNode& right = _rightListEvent->GetNode();
    const float lineSquare = sweepLine * sweepLine;
    // Each arc as a1 x^2 - 2 a1 lx x + a1 (lx^2 + ly^2 - L^2); the breakpoint is where the two are equal.
    const float a1 = 0.5F / (left.y() - sweepLine);
    const float a2 = 0.5F / (right.y() - sweepLine);
    const float k = a1 * (left.y() * left.y() + left.x() * left.x() - lineSquare) -
                    a2 * (right.y() * right.y() + right.x() * right.x() - lineSquare);
    const float b = -2 * (a1 * left.x() - a2 * right.x());
    float x = 0;
    if (left.y() == right.y()) {
        x = -k / b;
    } else {
        const float discriminant = b * b - 4 * (a1 - a2) * k;
        if (discriminant < 0) return false;
        // At this root the left parabola stops being the lower one, so swapping the two items
        // selects the other crossing.
        x = (std::sqrt(discriminant) - b) / (2 * (a1 - a2));
    }
    const float rise = x - left.x();
    SetPosition(x, (left.y() * left.y() + rise * rise - lineSquare) / (2 * (left.y() - sweepLine)));
    return true;
}

}  // namespace VoronoiVq
