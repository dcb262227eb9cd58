/*
 * Evaluates cubic and quadratic Bezier paths and their derivatives. The base class keeps the clock
 * and scales it to a parameter that reaches 1 at the time limit; the subclasses turn that
 * parameter into a position or derivative. Travel at a speed is travel by time with a rescaled
 * step.
 */
#include "services/curves/bezier_curve.h"

namespace Kurvz {

Vector3 BezierCurve::UpdateBezierPath(float deltaTime) {
    _t += deltaTime;
    if (_t <= _limit) return PositionAt(GetNormalizedTime());
    if (_onFinish) _onFinish();
    return PositionAt(1);
}

Vector3 BezierCurve::UpdateBezierPathAtSpeed(float deltaTime, float speed) {
    // Where two control points coincide the path stands still for a moment, which must not throw the point to its end.
    const float magnitude = GetTangentMagnitude();
    // The derivative is per unit of the parameter, so _limit converts the step back to time. With
    // limit 2, speed 5, magnitude 10 and 0.1 seconds, time advances 0.1 and the parameter 0.05, a
    // distance of about 0.5.
    return UpdateBezierPath(_limit * deltaTime * speed / (magnitude > 0 ? magnitude : 1));
}

Vector3 BezierCurve::GetTangent() const {
    return IsOnPath() ? DerivativeAt(GetNormalizedTime()).Normalized() : Vector3::Zero();
}

float BezierCurve::GetTangentMagnitude() const {
    return IsOnPath() ? DerivativeAt(GetNormalizedTime()).Magnitude() : 1;
}

Vector3 BezierCurveC::PositionAt(float u) const {
    const float v = 1 - u;
    return v * v * v * _p0 + 3 * u * v * v * _p1 + 3 * u * u * v * _p2 + u * u * u * _p3;
}

Vector3 BezierCurveC::DerivativeAt(float u) const {
    const float v = 1 - u;
    return 3 * v * v * (_p1 - _p0) + 6 * u * v * (_p2 - _p1) + 3 * u * u * (_p3 - _p2);
}

Vector3 BezierCurveC::Get2ndDerivative() const {
    if (!IsOnPath()) return Vector3::Zero();
    const float u = GetNormalizedTime();
    return 6 * (1 - u) * (_p2 - 2 * _p1 + _p0) + 6 * u * (_p3 - 2 * _p2 + _p1);
}

Vector3 BezierCurveQ::PositionAt(float u) const {
    const float v = 1 - u;
    return v * v * _p0 + 2 * u * v * _p1 + u * u * _p2;
}

Vector3 BezierCurveQ::DerivativeAt(float u) const {
    return 2 * (1 - u) * (_p1 - _p0) + 2 * u * (_p2 - _p1);
}

}  // namespace Kurvz
