/*
 * Sets up a second camera that can take a set of layers over from the main one. Creation finds or
 * makes the object, stores the layer names and runs the set-up, which leaves the camera hidden and
 * drawing nothing. Showing and hiding then pass the layers' bits between the two culling masks.
 * Until the set-up has run there is no sub camera, and showing it or changing its clear flags does
 * nothing.
 */
#include "world/cameras/helpers/sub_camera.h"

#include "world/cameras/camera_module.h"

using namespace engine;

namespace {

const RegisterComponent<SubCamera> kSubCameraType("SubCamera");

}  // namespace

void SubCamera::Describe(Fields<SubCamera>& fields) {
    fields.Add("m_kSubLayerNames", &SubCamera::m_kSubLayerNames);
}

Ref<SubCamera> SubCamera::CreateSubCamera(const std::string& sSubCamName, std::vector<std::string> layerNames) {
    Ref<GameObject> object = GameObject::Find(sSubCamName);
    if (!object) {
        Log::Warning("[CreateSubCamera]no No {0} Camera node", sSubCamName);
        object = GameObject::Create(sSubCamName);
    }
    const Ref<SubCamera> subCamera = object->GetOrAddComponent<SubCamera>();
    if (!layerNames.empty()) subCamera->m_kSubLayerNames = std::move(layerNames);
    subCamera->SetUp();
    return subCamera;
}

void SubCamera::SetUp() {
    const Ref<Camera> main = LastMainCamera();
    m_kSubCamera = gameObject().GetOrAddComponent<Camera>();
    if (main) {
        m_kSubCamera->CopyFrom(*main);
        // Depth, mask and clear flags are set after the copy, so the main camera's values cannot
        // replace them.
        m_kSubCamera->depth = main->depth + 1;
        transform().SetParent(&main->transform());
        transform().SetLocalPosition({});
    }
    m_kSubCamera->cullingMask = 0;
    m_kSubCamera->clearFlags = CameraClearFlags::Depth;
    gameObject().SetActive(false);
}

Ref<Camera> SubCamera::LastMainCamera() {
    // Looked up again only while the stored reference is empty.
    if (!m_kLastCamera) m_kLastCamera = CameraModule::SceneCamera();
    return m_kLastCamera;
}

void SubCamera::ShowSubCamera(bool bIsShow) {
    if (!m_kSubCamera) return;
    int layers = 0;
    for (const std::string& name : m_kSubLayerNames) layers |= LayerMask::GetMask({name});

    gameObject().SetActive(bIsShow);
    m_kSubCamera->cullingMask = bIsShow ? layers : 0;
    if (const Ref<Camera> main = Camera::Main()) {
        // With layers 0110 and a main mask of 1111, showing leaves the main camera 1001, and
        // hiding gives it 1111 again. Hiding adds each listed layer.
        main->cullingMask = bIsShow ? main->cullingMask & ~layers : main->cullingMask | layers;
    }
}

void SubCamera::SetSubCameraClearFlags(CameraClearFlags flags) {
    if (m_kSubCamera) m_kSubCamera->clearFlags = flags;
}

void SubCamera::SetMainCameraPos(Vector3 position) {
    if (const auto module = CameraModule::Find()) module->SetPos(position);
    if (const Ref<Camera> main = CameraModule::SceneCamera()) main->transform().SetPosition(position);
}

void SubCamera::SetMainCameraRot(Vector3 euler) {
    if (const auto module = CameraModule::Find()) module->SetRot(Quaternion::Euler(euler));
    if (const Ref<Camera> main = CameraModule::SceneCamera()) main->transform().SetEulerAngles(euler);
}
