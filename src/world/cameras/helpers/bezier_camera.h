#pragma once

#include "world/cameras/curve/bezier_curve.h"

class CameraModule;

/// Moves the camera module along a curve. A `percent` is a fraction of its length, 0 to 1.
class BezierCamera : public Component {
public:
    static void Describe(Fields<BezierCamera>& fields);

    /// Jumps there.
    void SetPos(float percent);
    void MoveTo(float percent);

    float PercentTime = 2;  // seconds for any move along the curve
    float MoveTime = 0.5F;  // seconds by which the camera trails
    bool Debug = false;     // follows changes of the curve while at rest

private:
    void OnFirstFrame() override { SetPos(_beginPercent); }
    void OnFrame() override;
    /// Null before the start-up.
    CameraModule* Module();
    void AimAt(float percent);
    void Advance(CameraModule& module, float deltaTime);

    Ref<BezierCurve> _curve;
    float _beginPercent = 0;

    std::shared_ptr<CameraModule> _camModule;
    float _curPercent = 0;
    float _dstPercent = 0;
    Vector3 _dstPos;
    Quaternion _dstRot;

    // In a second: of the curve, units and degrees.
    float _step = 0;
    float _moveStep = 1;
    float _rotStep = 1;
};
