/*
 * Keeps an anchor point and its curve in step: changing curves updates both lists, and a new
 * handle value or a new position marks the curve's length as outdated.
 */
#include "world/cameras/curve/bezier_point.h"

#include "world/cameras/curve/bezier_curve.h"

namespace {

const RegisterComponent<BezierPoint> kBezierPointType("BezierPoint");

}  // namespace

void BezierPoint::Describe(Fields<BezierPoint>& fields) {
    fields.Add("_curve", &BezierPoint::_curve)
        .Add("handleStyle", &BezierPoint::handleStyle)
        .Add("_direction", &BezierPoint::direction)
        .Add("_handle1", &BezierPoint::_handle1)
        .Add("_handle2", &BezierPoint::_handle2);
}

void BezierPoint::SetCurve(const Ref<BezierCurve>& curve) {
    if (_curve) _curve->RemovePoint(this);
    _curve = curve;
    if (_curve) _curve->AddPoint(this);
}

void BezierPoint::SetHandle(Vector3& handle, Vector3& opposite, Vector3 value) {
    if (handle == value) return;
    handle = value;
    // Setting one handle to (1, 0, 0) makes the other (-1, 0, 0).
    if (handleStyle == HandleStyle::Connected) opposite = -value;
    if (handleStyle == HandleStyle::None) handleStyle = HandleStyle::Broken;
    if (_curve) _curve->SetDirty();
}

void BezierPoint::OnFrame() {
    // While the curve is dirty, `lastPosition` stays as it was, so the move is compared again
    // later.
    if (!_curve || _curve->IsDirty() || position() == lastPosition) return;
    _curve->SetDirty();
    lastPosition = position();
}
