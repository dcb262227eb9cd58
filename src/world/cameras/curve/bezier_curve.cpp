/*
 * Turns an ordered list of anchor points into a camera path and finds the place at a given
 * fraction of its length. Two neighbouring points bound a segment, which is straight, quadratic or
 * cubic depending on their handles. Changes to the list set a dirty flag, and the next length
 * query then measures the segments again as sums of short chords. A lookup inside the path
 * refreshes that length first, then walks the segments to the one that holds the fraction.
 */
#include "world/cameras/curve/bezier_curve.h"

#include "world/cameras/curve/curve_math.h"

namespace {

const RegisterComponent<BezierCurve> kBezierCurveType("BezierCurve");

BezierCurve::Sample SampleOf(const Ref<BezierPoint>& point) {
    if (!point) return {};
    return {point->position(), point->direction};
}

bool AreSegmentEnds(const Ref<BezierPoint>& p1, const Ref<BezierPoint>& p2) {
    if (!p1) Log::Error("p1 == null");
    if (!p2) Log::Error("p2 == null");
    return p1 && p2;
}

/// Each handle that is set raises the segment's degree by one.
Vector3 PositionBetween(const BezierPoint& from, const BezierPoint& to, float t) {
    // The local offsets are tested, because a zero handle in world space is the anchor's own
    // position, not zero.
    const bool leavesBent = from.handle2() != Vector3::Zero();
    const bool arrivesBent = to.handle1() != Vector3::Zero();
    if (leavesBent && arrivesBent) {
        return CurveMath::Cubic(from.position(), from.globalHandle2(), to.globalHandle1(), to.position(), t);
    }
    if (!leavesBent && !arrivesBent) return Vector3::Lerp(from.position(), to.position(), t);
    const Vector3 handle = leavesBent ? from.globalHandle2() : to.globalHandle1();
    return CurveMath::Quadratic(from.position(), handle, to.position(), t);
}

}  // namespace

void BezierCurve::Describe(Fields<BezierCurve>& fields) {
    fields.Add("resolution", &BezierCurve::resolution)
        .Add("_close", &BezierCurve::_close)
        .Add("points", &BezierCurve::points);
}

void BezierCurve::OnCreate() {
    // Content lists the points here, and need not name the curve in each of them.
    for (const Ref<BezierPoint>& point : points) {
        // Sets the link directly, since `SetCurve` would append the point to the list this loop is
        // walking.
        if (point && !point->_curve) point->_curve = this;
    }
}

Ref<BezierPoint> BezierCurve::TryGetPointByIndex(int index) const {
    return index >= 0 && index < pointCount() ? points[index] : nullptr;
}

void BezierCurve::AddPoint(const Ref<BezierPoint>& point) {
    points.push_back(point);
    SetDirty();
}

Ref<BezierPoint> BezierCurve::AddPointAt(Vector3 position, bool isLocal) {
    const Ref<GameObject> object = GameObject::Create(Format("Point_{0:00}", pointCount()), transform());
    object->transform().SetLocalPosition(isLocal ? position : transform().InverseTransformPoint(position));
    const Ref<BezierPoint> point = object->AddComponent<BezierPoint>();
    // This also puts the point on the list, so a call to `AddPoint` here would list it twice.
    point->SetCurve(this);
    return point;
}

void BezierCurve::RemovePoint(const Ref<BezierPoint>& point) {
    // Compares with a copy, as the argument may refer to an element of this same list, which
    // erasing overwrites.
    std::erase(points, Ref(point));
    SetDirty();
}

void BezierCurve::ClearPoint() {
    // The member list is already empty when the first object is destroyed, and the loop walks the
    // old contents.
    for (const Ref<BezierPoint>& point : std::exchange(points, {})) {
        if (point) engine::Destroy(&point->gameObject());
    }
    SetDirty();
}

void BezierCurve::SetClosed(bool close) {
    _close = close;
    SetDirty();
}

int BezierCurve::SegmentCount() const {
    if (pointCount() < 2) return 0;
    // Four points make three segments, or four when the curve is closed.
    return _close ? pointCount() : pointCount() - 1;
}

float BezierCurve::SegmentLength(int segment) const {
    return ApproximateLength(points[segment], SegmentEnd(segment), resolution);
}

float BezierCurve::GetLength() {
    if (std::exchange(dirty, false)) {
        _length = 0;
        for (int segment = 0; segment < SegmentCount(); ++segment) _length += SegmentLength(segment);
    }
    return _length;
}

BezierCurve::Sample BezierCurve::GetPointAt(float t) {
    if (t <= 0 || GetLength() <= 0) return SampleOf(TryGetPointByIndex(0));
    if (t >= 1) return SampleOf(lastPt());

    float covered = 0;
    for (int segment = 0; segment < SegmentCount(); ++segment) {
        const float share = SegmentLength(segment) / _length;
        // With segments of 2, 6 and 2 and `t` = 0.5, the second spans 0.2 to 0.8, so its own
        // parameter is (0.5 - 0.2) / 0.6 = 0.5. A segment without length has a share of 0 and
        // fails this strict test, which also avoids a division by zero.
        if (covered + share > t) return GetPoint(points[segment], SegmentEnd(segment), (t - covered) / share);
        covered += share;
    }
    return SampleOf(SegmentEnd(SegmentCount() - 1));  // the shares fell short of 1 by rounding
}

BezierCurve::Sample BezierCurve::GetPoint(const Ref<BezierPoint>& p1, const Ref<BezierPoint>& p2, float t) {
    if (!AreSegmentEnds(p1, p2)) return SampleOf(p1 ? p1 : p2);
    return {PositionBetween(*p1, *p2, t), Vector3::Lerp(p1->direction, p2->direction, t)};
}

float BezierCurve::ApproximateLength(const Ref<BezierPoint>& p1, const Ref<BezierPoint>& p2, int resolution) {
    if (!AreSegmentEnds(p1, p2)) return 0;
    // At least one step, so that a resolution of 0 gives the straight distance and not a division
    // by zero.
    const int steps = std::max(resolution, 1);
    float length = 0;
    Vector3 last = p1->position();
    for (int step = 1; step <= steps; ++step) {
        const Vector3 next = PositionBetween(*p1, *p2, static_cast<float>(step) / static_cast<float>(steps));
        length += Vector3::Distance(last, next);
        last = next;
    }
    return length;
}
