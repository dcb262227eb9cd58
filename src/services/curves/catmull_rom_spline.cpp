/*
 * Moves a point along a Catmull-Rom spline by using up a queue of control points. The front four
 * define the current segment, which runs from the second to the third; once the timer passes 1,
 * the front point is dropped. The polynomial is kept doubled, so the position is halved at the end
 * and travel at a speed allows for the factor.
 */
#include "services/curves/catmull_rom_spline.h"

#include <algorithm>

#include "platform/base/error.h"

namespace Kurvz {
namespace {

constexpr size_t kSegmentPoints = 4;
constexpr float kShortestTangent = 0.00001F;
constexpr float kFlat = 0.001F;

}  // namespace

CatmullRomSpline::CatmullRomSpline(const std::vector<Point>& controlPoints, std::function<void()> onFinish)
    : _controlPts(controlPoints.begin(), controlPoints.end()), _onFinish(std::move(onFinish)) {
    if (_controlPts.size() < kSegmentPoints) throw engine::Error("Null or not enough control points.");
}

CatmullRomSpline::Segment CatmullRomSpline::CurrentSegment() const {
    if (_controlPts.size() < kSegmentPoints) return {};
    const Vector3 p0 = _controlPts[0]->Position();
    const Vector3 p1 = _controlPts[1]->Position();
    const Vector3 p2 = _controlPts[2]->Position();
    const Vector3 p3 = _controlPts[3]->Position();
    // At t = 0 the sum is 2 * p1 and at t = 1 it is 2 * p2, so neighbouring segments meet.
    return {2 * p1, p2 - p0, 2 * p0 - 5 * p1 + 4 * p2 - p3, 3 * p1 - p0 - 3 * p2 + p3};
}

Vector3 CatmullRomSpline::UpdateCurve(float deltaTime) {
    if (_didReachEnd) return _controlPts[1]->Position();
    _normalizedTimer += deltaTime;
    if (_normalizedTimer > 1) {
        // One call enters at most one new segment, at its very start: a timer of 1.3 becomes 0,
        // not 0.3.
        _normalizedTimer = 0;
        _controlPts.pop_front();
        // Three points are left at the end, so index 1 is where the last segment stopped. Later
        // calls return early, and the callback runs once.
        _didReachEnd = _controlPts.size() < kSegmentPoints;
    }
    if (_didReachEnd) {
        if (_onFinish) _onFinish();
        return _controlPts[1]->Position();
    }
    const auto [a, b, c, d] = CurrentSegment();
    const float t = _normalizedTimer;
    return (a + (b + (c + d * t) * t) * t) / 2;
}

Vector3 CatmullRomSpline::UpdateCurveAtSpeed(float deltaTime, float speed) {
    const float magnitude = GetTangentAtCurrentTime().Magnitude();
    // A tangent that is not finite would spoil the timer, so the timer is left alone.
    if (!std::isfinite(magnitude)) return _controlPts[_controlPts.size() - 2]->Position();
    // The 2 cancels the doubled tangent: speed 3 with magnitude 12 moves the timer 0.5 a second.
    // The lower limit prevents division by zero.
    return UpdateCurve(2 * speed / std::max(magnitude, kShortestTangent) * deltaTime);
}

Vector3 CatmullRomSpline::GetTangentAtCurrentTime() const {
    const Segment segment = CurrentSegment();
    return segment.b + (2 * segment.c + 3 * segment.d * _normalizedTimer) * _normalizedTimer;
}

Vector3 CatmullRomSpline::Get2ndDerivativeAtCurrentTime() const {
    const Segment segment = CurrentSegment();
    return 2 * segment.c + 6 * segment.d * _normalizedTimer;
}

float CatmullRomSpline::GetCurvature() const {
    const float speed = GetTangentAtCurrentTime().Magnitude();
    if (!std::isfinite(speed) || speed < kFlat || Get2ndDerivativeAtCurrentTime().Magnitude() < kFlat) return 0;
    return GetBinormal().Magnitude() / (speed * speed * speed);
}

Vector3 CatmullRomSpline::GetBinormal() const {
    return Vector3::Cross(GetTangentAtCurrentTime(), Get2ndDerivativeAtCurrentTime());
}

Vector3 CatmullRomSpline::GetNormal() const {
    return Vector3::Cross(GetBinormal(), GetTangentAtCurrentTime().Normalized()).Normalized();
}

}  // namespace Kurvz
