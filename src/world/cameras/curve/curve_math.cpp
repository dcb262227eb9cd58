#include "world/cameras/curve/curve_math.h"

namespace CurveMath {

namespace {

constexpr int kSegmentPoints = 4;

/// The control points of one segment of a chain, and the parameter within it.
struct ChainPlace {
    std::span<const Vector3> points;
    float t;
};

/// Each segment starts `stride` points after the one before.
ChainPlace Locate(std::span<const Vector3> points, int stride, float t) {
    if (points.size() < kSegmentPoints) throw Error("a path needs four points, not {0}", points.size());
    const int segments = (static_cast<int>(points.size()) - kSegmentPoints) / stride + 1;
    const float along = Mathf::Clamp01(t) * static_cast<float>(segments);
    const int segment = std::min(Mathf::FloorToInt(along), segments - 1);
    return {points.subspan(segment * stride, kSegmentPoints), along - static_cast<float>(segment)};
}

}  // namespace

Vector3 Quadratic(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return Vector3::Lerp(Vector3::Lerp(p0, p1, t), Vector3::Lerp(p1, p2, t), t);
}

Vector3 Cubic(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t, float minHeight) {
    const Vector3 point = Vector3::Lerp(Quadratic(p0, p1, p2, t), Quadratic(p1, p2, p3, t), t);
    return point.WithY(std::max(point.y, minHeight));
}

Vector3 CubicChain(std::span<const Vector3> points, float t) {
    const auto [p, u] = Locate(points, 3, t);
    return Cubic(p[0], p[1], p[2], p[3], u);
}

Vector3 CatmullRomChain(std::span<const Vector3> points, float t) {
    // The same segment, as a cubic whose handles follow the neighbouring points.
    const auto [p, u] = Locate(points, 1, t);
    return Cubic(p[1], p[1] + (p[2] - p[0]) / 6, p[2] - (p[3] - p[1]) / 6, p[2], u);
}

}  // namespace CurveMath
