#pragma once

#include "platform/scene/common.h"

/// How the battle camera frames a target.
struct offset_cfg {
    static void Describe(Fields<offset_cfg>& fields);

    Vector3 vectorOffset;    // from the camera to the look point, in the target's frame
    Vector3 rotationOffset;  // Euler angles that turn that frame
    float vectorSmooth = 0.6F;
    float rotationSmooth = 8;
};

/// On a battle model: its own framing.
class CamCfg : public Component {
public:
    static void Describe(Fields<CamCfg>& fields);

    Vector3 offset_config;
    float vectorSmooth = 0.6F;
    float rotationSmooth = 8;
};

/// The follow camera of battles: it eases the camera module toward the framing of one actor or camera node.
class BattleCamera : public Component {
public:
    static void Describe(Fields<BattleCamera>& fields);

    void CameraLook(const Ref<Transform>& target, bool bIsEvolution, bool bImmediate);
    /// Jumps to the framing, visibly in this frame.
    void ImmediateCamera();

    offset_cfg VorlinkDefaultOffset_;  // for a target without a `CamCfg`
    offset_cfg VorlinkEvolutionOffset_;
    Vector3 PlayerTargetOffset;  // of the look point, with those two

private:
    struct Framing {
        Vector3 position;
        Quaternion rotation;
    };

    void OnLateFrame() override;
    int StepOrder() const override;
    void UseFraming(const offset_cfg& framing, Vector3 lookOffset);
    Framing GetFraming() const;

    Ref<Transform> _target;

    // The framing in use.
    Vector3 camera_cfg;
    Vector3 _rotOffset;
    float cameraPositionSmoothing = 0;
    float cameraRotationSmoothing = 0;
    Vector3 _posOffset;
    Vector3 cameraVelocity;
};
