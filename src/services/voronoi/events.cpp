/*
 * Finds the circle through three sites, which tells where and when the middle arc vanishes. The
 * constructors that take items or leaves compute it at once and record whether there is one. Sites
 * in line are rejected first, then sites nearly level or upright to each other take the detour
 * through a turned copy, and the rest are solved directly. EventTree::Watch reads the outcome and
 * then asks DoBreakpointsConverge.
 */
#include "services/voronoi/events.h"

#include <cmath>
#include <numbers>

namespace VoronoiVq {
namespace {

constexpr double kSameSlope = 0.000001;
constexpr float kAxisAligned = 0.000001F;
// In degrees. A multiple of 90 would leave aligned sites aligned.
constexpr float kRotation = 11.3F;

struct Point {
    double x;
    double y;
};

/// The crossing of the perpendicular bisectors of (center, left) and (center, right).
Point CenterOf(Point left, Point center, Point right) {
    const double m1 = -1 / ((center.y - left.y) / (center.x - left.x));
    const double m2 = -1 / ((right.y - center.y) / (right.x - center.x));
    const double b1 = (center.y + left.y) / 2 - m1 * (center.x + left.x) / 2;
    const double b2 = (center.y + right.y) / 2 - m2 * (center.x + right.x) / 2;
    const double x = (b2 - b1) / (m1 - m2);
    return {x, b2 + m2 * x};
}

bool IsNearlyAligned(const VectorNode& a, const VectorNode& b) {
    return std::abs(a.x() - b.x()) < kAxisAligned || std::abs(a.y() - b.y()) < kAxisAligned;
}

Point ToPoint(const VectorNode& site) {
    return {site.x(), site.y()};
}

}  // namespace

CircleEvent::CircleEvent(TreeItem left, TreeItem center, TreeItem right) : _left(left), _center(center), _right(right) {
    _isCircle = CalculateCircle();
}

CircleEvent::CircleEvent(EventTree::LeafNode& left, EventTree::LeafNode& center, EventTree::LeafNode& right)
    : CircleEvent(left._listItem->Copy(), center._listItem->Copy(), right._listItem->Copy()) {
    _leftNode = &left;
    _centerNode = &center;
    _rightNode = &right;
}

bool CircleEvent::DoBreakpointsConverge() const {
    const VectorNode& l = _left.GetNode();
    const VectorNode& c = _center.GetNode();
    const VectorNode& r = _right.GetNode();
    // A cross product: true when left, centre, right turn clockwise. With (-1, 0), (0, 1), (1, 0)
    // it compares -1 <= 1 and the middle arc shrinks; with the centre at (0, -1) it compares 1 <=
    // -1 and the arc grows.
    return (l.y() - c.y()) * (r.x() - c.x()) <= (l.x() - c.x()) * (r.y() - c.y());
}

bool CircleEvent::CalculateCircle() {
    const VectorNode& l = _left.GetNode();
    const VectorNode& c = _center.GetNode();
    const VectorNode& r = _right.GetNode();
    if (l.x() == c.x() && c.x() == r.x()) return false;
    const float leftSlope = (c.y() - l.y()) / (c.x() - l.x());
    const float rightSlope = (r.y() - c.y()) / (r.x() - c.x());
    // This also rejects an arc between two arcs of one site: (1, 1), (3, 2), (1, 1) has slope 0.5
    // on both sides.
    if (std::abs(static_cast<double>(leftSlope) - rightSlope) < kSameSlope) return false;
    if (IsNearlyAligned(l, c) || IsNearlyAligned(c, r) || IsNearlyAligned(l, r)) {
        return RotateAndCalculateCircle(kRotation);
    }

    const Point center = CenterOf(ToPoint(l), ToPoint(c), ToPoint(r));
    _X = static_cast<float>(center.x);
    _Y = static_cast<float>(center.y);
    _R = static_cast<float>(std::hypot(center.x - l.x(), center.y - l.y()));
    return std::isfinite(_X) && std::isfinite(_Y);
}

bool CircleEvent::RotateAndCalculateCircle(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    const auto turn = [&](const VectorNode& site) {
        return Point{site.x() * cos - site.y() * sin, site.x() * sin + site.y() * cos};
    };
    const Point left = turn(_left.GetNode());
    const Point center = CenterOf(left, turn(_center.GetNode()), turn(_right.GetNode()));
    const auto x = static_cast<float>(center.x);
    const auto y = static_cast<float>(center.y);
    // Turns the centre back by the same angle. The radius needs no such step, since turning keeps
    // lengths.
    _X = x * cos + y * sin;
    _Y = y * cos - x * sin;
    _R = static_cast<float>(std::hypot(left.x - center.x, left.y - center.y));
    // Two arcs of one site around a third on the same vertical have infinite slopes that pass the test for a line.
    // Turned, their bisectors are parallel and meet nowhere.
    return std::isfinite(_X) && std::isfinite(_Y);
}

}  // namespace VoronoiVq
