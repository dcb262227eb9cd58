/*
 * Runs two motions at once: a point travels along the curve, and the camera chases it. MoveTo sets
 * the point's goal and speed, Advance moves it and derives the chasing speeds, and OnFrame applies
 * them to the camera module. SetPos skips both and puts point and camera in place together.
 */
#include "world/cameras/helpers/bezier_camera.h"

#include "world/cameras/camera_module.h"

namespace {

const RegisterComponent<BezierCamera> kBezierCameraType("BezierCamera");

constexpr float kArrived = 0.001F;

/// A time of 0 is over within a frame.
float SpeedFor(float distance, float seconds) {
    constexpr float kShortestTime = 0.0001F;
    return distance / std::max(seconds, kShortestTime);
}

}  // namespace

void BezierCamera::Describe(Fields<BezierCamera>& fields) {
    fields.Add("_curve", &BezierCamera::_curve)
        .Add("_beginPercent", &BezierCamera::_beginPercent)
        .Add("PercentTime", &BezierCamera::PercentTime)
        .Add("MoveTime", &BezierCamera::MoveTime)
        .Add("Debug", &BezierCamera::Debug);
}

CameraModule* BezierCamera::Module() {
    if (!_camModule) _camModule = CameraModule::Find();
    return _camModule.get();
}

void BezierCamera::AimAt(float percent) {
    const BezierCurve::Sample sample = _curve->GetPointAt(percent);
    _curPercent = percent;
    _dstPos = sample.position;
    // The sample's direction is read as Euler angles in degrees, not as a vector to look along.
    _dstRot = Quaternion::Euler(sample.direction);
}

void BezierCamera::SetPos(float percent) {
    if (!_curve) throw Error("the BezierCamera of {0} has no _curve", GetName());
    AimAt(percent);
    // Making the goal equal to the current place also cancels a MoveTo under way.
    _dstPercent = percent;
    CameraModule* module = Module();
    if (!module) return;
    module->SetPos(_dstPos);
    module->SetRot(_dstRot);
}

void BezierCamera::MoveTo(float percent) {
    _dstPercent = percent;
    // From 0.2 to 0.8 in 2 seconds is 0.3 a second; a short move takes as long as a long one.
    _step = SpeedFor(std::abs(_curPercent - percent), PercentTime);
}

void BezierCamera::Advance(CameraModule& module, float deltaTime) {
    AimAt(Mathf::MoveTowards(_curPercent, _dstPercent, deltaTime * _step));
    // Worked out anew from the present gap, so the camera speeds up as it falls behind.
    _moveStep = SpeedFor(Vector3::Distance(module.GetPos(), _dstPos), MoveTime);
    _rotStep = SpeedFor(Quaternion::Angle(module.GetRot(), _dstRot), MoveTime);
}

void BezierCamera::OnFrame() {
    CameraModule* module = Module();
    if (!module || !_curve) return;
    const float deltaTime = Time::GetDeltaTime();
    // Once the point has arrived, the last speeds stay in force and the camera covers the rest of
    // the gap with them.
    if (Debug || std::abs(_curPercent - _dstPercent) >= kArrived) Advance(*module, deltaTime);
    module->SetPos(Vector3::MoveTowards(module->GetPos(), _dstPos, deltaTime * _moveStep));
    module->SetRot(Quaternion::RotateTowards(module->GetRot(), _dstRot, deltaTime * _rotStep));
}
