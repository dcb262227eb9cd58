/*
 * Saves the local poses of the camera and its parent, and writes them back on reset; a pose that
 * was never saved is skipped.
 */
#include "world/cameras/module/reset_camera_transform.h"

#include "platform/render/cameras/camera.h"

namespace {

const RegisterComponent<ResetCameraTransform> kResetCameraTransformType("ResetCameraTransform");

}  // namespace

ResetCameraTransform::LocalPose::LocalPose(const Transform& node)
    : position(node.GetLocalPosition()), rotation(node.GetLocalRotation()), scale(node.GetLocalScale()) {}

void ResetCameraTransform::Save() {
    // Without a camera on the object nothing is stored.
    if (!GetComponent<engine::Camera>()) return;
    m_CameraPose.emplace(transform());
    if (const Ref<Transform> parent = transform().GetParent()) m_ParentPose.emplace(*parent);
}

void ResetCameraTransform::Reset() {
    if (m_CameraPose) m_CameraPose->ApplyTo(transform());
    const Ref<Transform> parent = transform().GetParent();
    if (parent && m_ParentPose) m_ParentPose->ApplyTo(*parent);
}
