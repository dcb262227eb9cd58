/*
 * Gives camera commands checked access to the rig and its camera, and switches the battle's follow
 * camera off and on for them.
 */
#include "presentation/timeline/camera/camera_command.h"

#include "platform/render/cameras/camera.h"
#include "world/cameras/follow/battle_camera.h"

CameraModule& CameraCommand::Rig() const {
    if (!m_kCammodule) throw Error("the command {0} has no camera module", GetName());
    return *m_kCammodule;
}

Transform& CameraCommand::Eye() const {
    const Ref<engine::Camera> camera = Rig().GetCamera();
    if (!camera) throw Error("the command {0} has no camera", GetName());
    return camera->transform();
}

Vector3 CameraCommand::ShakeOffset() const {
    // The shake is the gap between where the parent really is and where the rig reports it;
    // without a parent it counts as zero.
    const Ref<Transform> parent = Eye().GetParent();
    return parent ? parent->GetPosition() - Rig().GetParentPos() : Vector3::Zero();
}

void CameraCommand::TakeOverCamera() const {
    if (!Eye().GetParent()) Log::Error("[OrvoCmtCameraAnim]no camera parent node");
    EnableFollowCamera(false);
}

void CameraCommand::EnableFollowCamera(bool enabled) const {
    const Ref<engine::Camera> camera = Rig().GetCamera();
    // Unlike Eye(), this does nothing when there is no camera or no BattleCamera on it.
    const Ref<BattleCamera> follower = camera ? camera->GetComponent<BattleCamera>() : nullptr;
    if (follower) follower->SetEnabled(enabled);
}
