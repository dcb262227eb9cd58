#pragma once

#include "world/cameras/curve/bezier_point.h"

/// A camera path through the `BezierPoint`s of its child objects.
class BezierCurve : public Component {
public:
    /// A place on the path, and the Euler angles of a camera there.
    struct Sample {
        Vector3 position;
        Vector3 direction;
    };

    static void Describe(Fields<BezierCurve>& fields);

    int pointCount() const { return static_cast<int>(points.size()); }
    const std::vector<Ref<BezierPoint>>& GetAnchorPoints() const { return points; }
    /// None outside the list.
    Ref<BezierPoint> TryGetPointByIndex(int index) const;
    Ref<BezierPoint> lastPt() const { return TryGetPointByIndex(pointCount() - 1); }

    void AddPoint(const Ref<BezierPoint>& point);
    Ref<BezierPoint> AddPointAt(Vector3 position, bool isLocal);
    void RemovePoint(const Ref<BezierPoint>& point);
    /// Destroys the points' objects.
    void ClearPoint();

    bool IsClosed() const { return _close; }
    void SetClosed(bool close);
    bool IsDirty() const { return dirty; }
    void SetDirty() { dirty = true; }

    /// A point that has moved counts from the next frame.
    float GetLength();
    /// At the fraction `t` of the length. A curve without length gives its first point, or the origin.
    Sample GetPointAt(float t);
    /// On the segment from `p1` to `p2`.
    static Sample GetPoint(const Ref<BezierPoint>& p1, const Ref<BezierPoint>& p2, float t);
    static float ApproximateLength(const Ref<BezierPoint>& p1, const Ref<BezierPoint>& p2, int resolution);

    int resolution = 30;  // samples a segment, for its length

private:
    void OnCreate() override;

    int SegmentCount() const;
    const Ref<BezierPoint>& SegmentEnd(int segment) const { return points[(segment + 1) % points.size()]; }
    float SegmentLength(int segment) const;

    bool dirty = true;
    bool _close = false;
    float _length = 0;
    std::vector<Ref<BezierPoint>> points;
};
