#pragma once

#include "core/game_module.h"
#include "platform/render/cameras/camera.h"
#include "world/cameras/module/adjust_camera_fov_ctrl.h"
#include "world/cameras/module/gravity_camera_ctrl.h"

class SubCamera;

/// The one owner of the main camera's pose. Followers change the pose stored here, and it is written to the camera and
/// its parent once a frame. When another camera becomes the main one, the module takes its pose from that.
class CameraModule : public GameModule {
public:
    /// For followers with a late step, which must come before the module's.
    static constexpr int kFollowerStepOrder = -1;

    /// The game manager's; null before the start-up.
    static std::shared_ptr<CameraModule> Find();
    /// The module's camera, else the engine's main camera; may be none.
    static Ref<engine::Camera> SceneCamera();

    /// Takes the pose from the main camera.
    void OnStart() override;
    /// Writes the pose to it.
    void OnLateUpdate() override;

    Ref<engine::Camera> GetCamera();
    /// True when the module has just been bound to another main camera.
    bool CheckCameraChange();
    /// Hides all that the camera shows, or shows it again.
    void ActiveCamera(bool bActive);
    /// Brings the camera's bloom and grading in line with `IsPostProcessOn`.
    void PostProcessSwitch();
    void ResetModule() { m_iMaskCache = 0; }

    /// The camera's parent: its position in the world, and its local rotation and scale.
    Vector3 GetParentPos();
    void SetParentPos(Vector3 position);
    Quaternion GetParentRot();
    void SetParentRot(Quaternion rotation);
    Vector3 GetParentScale();
    void SetParentScale(Vector3 scale);

    /// The camera in the world. It is stored in the parent's space, and so moves with the parent.
    Vector3 GetPos();
    void SetPos(Vector3 position);
    Quaternion GetRot();
    void SetRot(Quaternion rotation);
    /// The local rotation that will be applied, with the offset and the tilt.
    Quaternion GetFinalRot() const;

    /// Remembers the field of view as it is rendered now.
    void SaveFov();
    float LoadFov() const { return m_fFovOld; }

    void CreateBlackCamera();
    void ShowBlackCamera(bool bIsShow);

    /// One animation owns the camera at a time. The stop action runs when it is stopped or another takes over.
    void StartCameraAnim(int iInstanceID, std::function<void()> kStopCallBack);
    void StopCameraAnim(int iInstanceID);
    bool IsCameraAnim(int iInstanceID) const { return iInstanceID == m_iCameraAnimID; }

    /// While false only the parent is placed, and the camera is left to an animation.
    bool Enable = true;
    bool IsPostProcessOn = false;
    float Fov = 0;

    // Added to the pose when it is applied.
    Vector3 ParentPosOffset;
    Quaternion RotOffset;
    float FovOffset = 0;

private:
    /// Checks for a camera change first.
    Ref<Transform> GetRigParent();
    void ReleaseCamera();
    void EndCameraAnim();

    Ref<engine::Camera> m_kLastMainCamera;
    Ref<SubCamera> m_kBlackCamera;
    GravityCameraCtrl m_kGCamCtrl;
    AdjustCameraFovCtrl m_kAdjustCamFovCtrl;
    int m_iCameraAnimID = 0;
    std::function<void()> m_kCameraAnimStopCallBack;
    int m_iMaskCache = 0;  // the culling mask of a hidden camera

    // Each in the space of its parent.
    Vector3 m_kParentPos;
    Quaternion m_kParentRot;
    Vector3 m_kPos;
    Quaternion m_kRot;
    float m_fFovOld = 0;
};
