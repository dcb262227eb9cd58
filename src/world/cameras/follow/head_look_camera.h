#pragma once

#include "world/cameras/follow/head_look_camera_config_obj.h"

class CameraModule;

/// The third-person camera. It follows the player and areas from a point on the player's curve, which the zoom picks,
/// and orbits points at a fixed distance. It eases from one configuration to the next, and writes to the camera module.
class HeadLookCamera : public Component {
public:
    static void Describe(Fields<HeadLookCamera>& fields);

    /// Without a configuration it takes the player's. One that is not `bInArea` is a point's.
    void SetTarget(const Ref<GameObject>& target, const HeadLookCameraConfigPtr& kConfig, bool bInArea);
    /// Hands the camera to an animation, or takes it back with a glide from where that left it. `isForce` takes the
    /// first step at once.
    void CameraAniState(bool bIsOn, bool isForce = false);
    void FollowTarget(float deltaTime, bool isForce);

    /// Zooms; positive is away from the target.
    void ChangeCameraDistanceByOffset(float fOffset);
    void ResetDistancePect() { Patch_DistancePect = m_DistancePect_Init; }

    /// The configuration in use, which trails the one last set. Null before the first `SetTarget`.
    const HeadLookCameraConfigPtr& NowConfig() const { return m_NowConfig; }

    /// The zoom of all these cameras, in percent along the curve; 0 until one has woken.
    static float Patch_DistancePect;

    /// The next step puts the camera on its goal.
    bool ChangeCameraImmediately = false;
    /// How fast the camera follows now. It holds still until the first glide.
    float tempCameraChangeSpeed = 0;
    /// Keeps the camera in front of colliders tagged "Block_01".
    bool IsUseCameraBlock = false;

private:
    void OnCreate() override;
    void OnFrame() override { FollowTarget(Time::GetDeltaTime(), false); }

    void EaseConfig(float ease);
    Vector3 GoalOnCurve(Vector3 lookPoint, float ease);
    Vector3 GoalOnOrbit(float ease);
    void JumpTo(CameraModule& module, Vector3 goal, Vector3 lookPoint);
    void MoveToward(CameraModule& module, Vector3 goal, Vector3 lookPoint, float deltaTime);
    std::optional<Vector3> FindBlock(Vector3 goal, Vector3 lookPoint) const;
    void StartEntryGlide(Vector3 goal);

    static const engine::ClassState kClassState;

    Ref<GameObject> m_Target;
    float m_DistancePect_Init = 50;
    float m_ZoomScale = 0.02F;  // percent for a unit of input
    Ref<HeadLookCameraConfigObj> m_ConfigPlayerObj;

    HeadLookCameraConfigPtr m_NowTargetConfig;
    HeadLookCameraConfigPtr m_NowConfig;
    HeadLookCameraType m_LastConfigType = HeadLookCameraType::None;
    bool m_isPlayerConfig = true;           // on the curve, not in orbit
    bool m_tryPlayerChangePFConfig = true;  // the next step snaps to the configuration
    Vector3 m_last_CameraDesPos;
    Vector3 m_change_offset;  // how far the goal jumped to a point; it fades on the way back

    // The entry glide.
    bool m_trySetStartAniOffset = false;
    bool m_isLeaveHomeCameraAni = true;  // the glide sets the speed, not the configuration
    Vector3 m_startAni_StartPos;
    Vector3 m_startAni_PosOffset;
};
