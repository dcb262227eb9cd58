#pragma once

#include "platform/scene/common.h"

class BezierCurve;

/// An anchor of a `BezierCurve`, with its two handles and the way a camera looks there.
class BezierPoint : public Component {
public:
    enum class HandleStyle { Connected, Broken, None };

    static void Describe(Fields<BezierPoint>& fields);

    Ref<BezierCurve> GetCurve() const { return _curve; }
    /// Leaves its curve, and becomes the last point of the other.
    void SetCurve(const Ref<BezierCurve>& curve);

    Vector3 position() const { return transform().GetPosition(); }
    Vector3 localPosition() const { return transform().GetLocalPosition(); }

    /// Offsets in the object's own space. The first faces the point before, the second the point after.
    Vector3 handle1() const { return _handle1; }
    Vector3 handle2() const { return _handle2; }
    void SetHandle1(Vector3 handle) { SetHandle(_handle1, _handle2, handle); }
    void SetHandle2(Vector3 handle) { SetHandle(_handle2, _handle1, handle); }
    Vector3 globalHandle1() const { return transform().TransformPoint(_handle1); }
    Vector3 globalHandle2() const { return transform().TransformPoint(_handle2); }

    HandleStyle handleStyle = HandleStyle::Connected;
    Vector3 direction;  // Euler angles

private:
    friend class BezierCurve;

    void OnFrame() override;
    void SetHandle(Vector3& handle, Vector3& opposite, Vector3 value);

    Ref<BezierCurve> _curve;
    Vector3 _handle1;
    Vector3 _handle2;
    Vector3 lastPosition;
};

inline EnumNames NamesOf(BezierPoint::HandleStyle) {
    using enum BezierPoint::HandleStyle;
    return {{"Connected", Connected}, {"Broken", Broken}, {"None", None}};
}
