#pragma once

#include "platform/input/gestures/recognizers.h"
#include "platform/scene/common.h"
#include "platform/script/callback.h"

class CameraModule;

/// Glides the camera module to a pose, and reports the player's finished drags.
class LerpMoveCamera : public Component {
public:
    static void Describe(Fields<LerpMoveCamera>& fields);

    void MoveTo(const Ref<Transform>& target);
    void MoveTo(Vector3 position, Quaternion rotation);
    /// Jumps there.
    void SetTarget(const Ref<Transform>& target);
    void StopMove() { m_bDoFocus = false; }
    void EnableCameraModule(bool enable);

    engine::Action<> OnMoveFinished;
    /// With the whole drag, in pixels.
    engine::Action<Vector3> OnPanFinished;

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;
    int StepOrder() const override;
    void ReportPan() const;

    float m_fSpeed = 0.01F;  // the fraction of the way that a frame covers at first
    float m_fFinishEpsilon = 0.005F;
    float m_fSpeedUpEpsilon = 0.1F;

    std::shared_ptr<engine::PanRecognizer> m_PanRecognizer = std::make_shared<engine::PanRecognizer>();
    ScopedConnection m_Panned;
    std::shared_ptr<CameraModule> m_CamModule;  // null when made before the start-up
    bool m_bDoFocus = false;                    // gliding
    Vector3 m_kTargetPos;
    Quaternion m_kTargetRot;
    float m_fRealSpeed = 0;
};
