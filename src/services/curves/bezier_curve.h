#pragma once

#include <functional>

#include "platform/base/math/vector3.h"

namespace Kurvz {

using engine::Vector3;

/// A point that travels a Bezier path, by time or at a steady speed.
class BezierCurve {
public:
    virtual ~BezierCurve() = default;

    /// Past the time limit, every call runs `onFinish` and gives the final point.
    Vector3 UpdateBezierPath(float deltaTime);
    Vector3 UpdateBezierPathAtSpeed(float deltaTime, float speed);

    /// Outside the path's time, the tangent is zero and its magnitude 1.
    Vector3 GetTangent() const;
    float GetTangentMagnitude() const;

    float Normalize(float time) const { return _limit > 0 ? time / _limit : 1; }
    float GetNormalizedTime() const { return Normalize(_t); }

protected:
    BezierCurve(float timeLimit, std::function<void()> onFinish) : _limit(timeLimit), _onFinish(std::move(onFinish)) {}

    bool IsOnPath() const { return _t >= 0 && _t <= _limit; }

private:
    virtual Vector3 PositionAt(float u) const = 0;
    virtual Vector3 DerivativeAt(float u) const = 0;

    float _t = 0;
    float _limit;
    std::function<void()> _onFinish;
};

/// The cubic path.
class BezierCurveC : public BezierCurve {
public:
    BezierCurveC(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float timeLimit, std::function<void()> onFinish)
        : BezierCurve(timeLimit, std::move(onFinish)), _p0(p0), _p1(p1), _p2(p2), _p3(p3) {}

    void ResetFinalPoint(Vector3 point) { _p3 = point; }
    Vector3 Get2ndDerivative() const;
    Vector3 GetBinormal() const { return Vector3::Cross(GetTangent(), Get2ndDerivative()); }
    float GetTime() const { return GetNormalizedTime(); }

private:
    Vector3 PositionAt(float u) const override;
    Vector3 DerivativeAt(float u) const override;

    Vector3 _p0, _p1, _p2, _p3;
};

/// The quadratic path.
class BezierCurveQ : public BezierCurve {
public:
    BezierCurveQ(Vector3 p0, Vector3 p1, Vector3 p2, float timeLimit, std::function<void()> onFinish)
        : BezierCurve(timeLimit, std::move(onFinish)), _p0(p0), _p1(p1), _p2(p2) {}

    void ResetFinalPoint(Vector3 point) { _p2 = point; }

private:
    Vector3 PositionAt(float u) const override;
    Vector3 DerivativeAt(float u) const override;

    Vector3 _p0, _p1, _p2;
};

}  // namespace Kurvz
