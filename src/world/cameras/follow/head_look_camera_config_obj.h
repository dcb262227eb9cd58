#pragma once

#include <span>

#include "world/cameras/curve/bezier_curve.h"
#include "world/cameras/follow/head_look_camera_config.h"

namespace engine {
class AudioSource;
}

/// Carries a camera configuration in a scene: on the follow camera's object, on a point that can be tapped, or on an
/// area. The player's also holds the curve that the camera zooms along.
class HeadLookCameraConfigObj : public Component {
public:
    /// The entries of `CurvePoints` for one point of the curve.
    static constexpr size_t CurveToConfigPetPtVNum = 2;

    static void Describe(Fields<HeadLookCameraConfigObj>& fields);

    bool HasCurve() const { return m_Config->m_HasCurve; }
    void SetHasCurve(bool hasCurve);
    Ref<BezierCurve> GetCurve() const { return m_Curve; }
    /// The child that carries the curve; it is made if need be.
    Ref<GameObject> CurveRootObj();
    /// Takes the curve away, or builds the default one, as the configuration asks.
    void ResetCurve();
    /// These two take pairs, as in `CurvePoints`.
    void LoadToCurve(std::span<const Vector3> points);
    void LerpToNewCurve(std::span<const Vector3> points, float t);

    void PlaySound();
    void StopSound();

    bool m_IsSetConfigToTarget = true;
    /// Never null.
    HeadLookCameraConfigPtr m_Config = std::make_shared<HeadLookCameraConfig>();

private:
    void OnCreate() override { m_Config->m_Name = GetName(); }
    bool CanShapeCurve(std::span<const Vector3> points) const;

    Ref<BezierCurve> m_Curve;
    Ref<GameObject> m_CurveRootObj;
    Ref<engine::AudioSource> m_SoundPlayObj;
};
