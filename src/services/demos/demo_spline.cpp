/*
 * Fills random control points axis by axis and joins them into a spline that has no finish
 * callback.
 */
#include "services/demos/demo_spline.h"

#include "platform/base/math/random.h"

namespace {

constexpr int kControlPoints = 10;
constexpr int kReach = 50;

}  // namespace

Kurvz::CatmullRomSpline::Point RandomControlPoint(bool hasDepth) {
    engine::Vector3 point;
    for (int axis = 0; axis < (hasDepth ? 3 : 2); ++axis) {
        // The upper bound is left out for integers, so 50 itself is never drawn.
        point[axis] = static_cast<float>(engine::Random::Range(-kReach, kReach));
    }
    return std::make_shared<MySplineVector>(point);
}

Kurvz::CatmullRomSpline RandomSpline(bool hasDepth) {
    std::vector<Kurvz::CatmullRomSpline::Point> points;
    while (points.size() < kControlPoints) points.push_back(RandomControlPoint(hasDepth));
    return Kurvz::CatmullRomSpline(points);
}
