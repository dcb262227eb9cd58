/*
 * Creates cameras from a template on demand and files them in a map by owner. Lookups go through
 * Find, which treats an entry whose camera is gone as missing, so the next request builds a
 * replacement. The cameras hang under one root that is kept across scenes, each at its own place
 * in the row.
 */
#include "world/rendering/rt_camera_ctrl.h"

#include "core/bundles/resource_manager.h"
#include "platform/render/cameras/bloom.h"
#include "platform/scene/scene_manager.h"

using namespace engine;

namespace {

constexpr float kRowHeight = -200;

}  // namespace

int RTCameraCtrl::OneOffset = 10;
int RTCameraCtrl::antiAliasing = 1;
int RTCameraCtrl::texture_depth = 16;
RenderTextureFormat RTCameraCtrl::texture_format = RenderTextureFormat::ARGB32;
std::map<int, RTCameraInfo> RTCameraCtrl::m_RTCameraObjDic;
Ref<GameObject> RTCameraCtrl::m_RTCameraRoot_Obj;
int RTCameraCtrl::m_offsetCount = 0;
const ClassState RTCameraCtrl::kClassState(OneOffset, antiAliasing, texture_depth, texture_format, m_RTCameraObjDic,
                                           m_RTCameraRoot_Obj, m_offsetCount);

const RTCameraInfo* RTCameraCtrl::Find(int instID) {
    const auto found = m_RTCameraObjDic.find(instID);
    return found != m_RTCameraObjDic.end() && found->second.RTCamera ? &found->second : nullptr;
}

// Made on first use, and again if the root has been destroyed.
Transform& RTCameraCtrl::Root() {
    if (!m_RTCameraRoot_Obj) {
        m_RTCameraRoot_Obj = GameObject::Create("RTCameraRoot");
        KeepAcrossScenes(*m_RTCameraRoot_Obj);
    }
    return m_RTCameraRoot_Obj->transform();
}

// An owner that already has a camera keeps it unchanged, whatever `flag` says.
void RTCameraCtrl::AddRTCamrea(int instID, bool flag) {
    if (Find(instID)) return;
    const Ref<GameObject> original = OrvoFramework::ResourceManager::LoadPrefabSync(Name);
    if (!original) return;

    const Ref<GameObject> object = Instantiate(*original, &Root());
    object->SetName(Name);
    // Places come from a running count, not from the map's size. After cameras at 10, 20 and 30,
    // deleting the first and adding another gives 40, where the size would give 30 again.
    ++m_offsetCount;
    object->transform().SetLocalPosition(
        {static_cast<float>(m_offsetCount) * static_cast<float>(OneOffset), kRowHeight, 0});
    if (const auto bloom = object->GetComponent<Bloom>(); bloom && flag) bloom->SetEnabled(true);
    m_RTCameraObjDic[instID] = {instID, object, object->GetOrAddComponent<Camera>()};
}

Ref<GameObject> RTCameraCtrl::GetRTCamreaObj(int instID) {
    AddRTCamrea(instID, true);
    // Still missing after the attempt, for instance because the template did not load.
    if (const RTCameraInfo* info = Find(instID)) return info->RTCameraObj;
    Log::Error("GetRTCamreaObj Error:{0}", instID);
    return nullptr;
}

Ref<Camera> RTCameraCtrl::GetRTCamrea(int instID) {
    AddRTCamrea(instID, true);
    if (const RTCameraInfo* info = Find(instID)) return info->RTCamera;
    Log::Error("GetRTCamrea Error:{0}", instID);
    return nullptr;
}

void RTCameraCtrl::SetRTCameraTexture(int instID, const Ref<RenderTexture>& texture, int cullingMask) {
    const RTCameraInfo* info = Find(instID);
    if (!info) return;
    info->RTCamera->targetTexture = texture;
    info->RTCamera->cullingMask = cullingMask;
    // Enabled last, when the target is already set, so that it does not draw to the screen.
    info->RTCamera->SetEnabled(true);
}

void RTCameraCtrl::HideRTCameraObj(int instID) {
    if (const RTCameraInfo* info = Find(instID)) info->RTCameraObj->SetActive(false);
}

void RTCameraCtrl::DeleteRTCameraObj(int instID) {
    if (const RTCameraInfo* info = Find(instID)) {
        // Its owner's texture may be gone before the frame is drawn, and it would then draw to the screen.
        info->RTCamera->SetEnabled(false);
        Destroy(info->RTCameraObj);
    }
    // Outside the condition, so that an entry whose camera is already gone is dropped too.
    m_RTCameraObjDic.erase(instID);
    // With no camera left the row can start again at its first place without overlap.
    if (m_RTCameraObjDic.empty()) m_offsetCount = 0;
}
