#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "services/curves/spline_vector.h"

namespace Kurvz {

using engine::Vector3;

/// A point that travels through a list of control points, from the second to the last but one, using them up.
class CatmullRomSpline {
public:
    using Point = std::shared_ptr<const SplineVector>;

    /// Throws with fewer than four points.
    explicit CatmullRomSpline(const std::vector<Point>& controlPoints, std::function<void()> onFinish = nullptr);

    void AddVector(Point point) { _controlPts.push_back(std::move(point)); }
    /// Each segment takes a time of 1.
    Vector3 UpdateCurve(float deltaTime);
    Vector3 UpdateCurveAtSpeed(float deltaTime, float speed);
    bool DidReachEndOfCurve() const { return _didReachEnd; }

    /// Twice the true derivative.
    Vector3 GetTangentAtCurrentTime() const;
    Vector3 Get2ndDerivativeAtCurrentTime() const;
    float GetCurvature() const;
    Vector3 GetBinormal() const;
    Vector3 GetNormal() const;

private:
    /// Twice the position is a + b t + c t^2 + d t^3.
    struct Segment {
        Vector3 a, b, c, d;
    };

    /// All zero when fewer than four points remain.
    Segment CurrentSegment() const;

    std::deque<Point> _controlPts;
    std::function<void()> _onFinish;
    float _normalizedTimer = 0;
    bool _didReachEnd = false;
};

}  // namespace Kurvz
