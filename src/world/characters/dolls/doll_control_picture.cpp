// A doll's layer, and the texture that a `UIShowRt` doll is drawn into.
#include "platform/assets/resources.h"
#include "platform/render/cameras/camera.h"
#include "platform/render/materials/material.h"
#include "platform/render/textures/render_texture.h"
#include "platform/ui/graphics/raw_image.h"
#include "world/characters/dolls/doll_control.h"
#include "world/rendering/rt_camera_ctrl.h"

using namespace engine;

void DollControl::LoadMatNoAlpha() {
    // Static, so one load serves all dolls. After a failed load the next doll that is created
    // tries again.
    if (!m_MatNoAlpha) m_MatNoAlpha = Resources::Load<Material>("Material/UI_NoAlpha");
    if (!m_MatNoAlpha) Log::Error("[DollControl]!!!m_MatNoAlpha Error: m_MatNoAlpha not find!!!");
}

void DollControl::SetLayerID(int layer) {
    if (m_ModelObj && HoldsModel()) m_ModelObj->SetLayerRecursively(layer);
    // `RTUpdate` hands this mask to the camera every frame, so the camera follows the model to its
    // new layer. It is set even while there is no model.
    m_RTCamCullingMask = LayerMask::OfLayer(layer);
}

void DollControl::SetLayerID(const std::string& layerName) {
    const int layer = Layers::NameToLayer(layerName);
    if (layer < 0) throw Error("there is no layer \"{0}\"", layerName);
    SetLayerID(layer);
}

void DollControl::SetRTWidthAndHeight(int width, int height) {
    // Takes effect with the next `StartPicture`; a texture already in use keeps its size.
    m_RT_width = width;
    m_RT_height = height;
}

void DollControl::SetImageRT(const Ref<RawImage>& image, bool needMask) {
    m_MatNoAlpha_NeedMask = needMask;
    if (!image) return;
    m_imageRT = image;
    image->SetTexture(nullptr);  // `RTUpdate` shows only an image without one
    image->gameObject().SetActive(false);
}

Ref<GameObject> DollControl::GetTextureRTObj() const {
    return m_imageRT ? &m_imageRT->gameObject() : nullptr;
}

void DollControl::StartPicture() {
    SetLayerID("UIRT");
    // `TryReCreateDoll` leads here again for a doll that already has a picture, so the earlier
    // texture goes back before the member is overwritten.
    ReturnTexture();
    m_texRT = RenderTexture::GetTemporary({.width = m_RT_width,
                                           .height = m_RT_height,
                                           .depthBits = RTCameraCtrl::texture_depth,
                                           .format = RTCameraCtrl::texture_format,
                                           .antiAliasing = RTCameraCtrl::antiAliasing});
    m_HasCamera = true;
    const Ref<GameObject> camera = RTCameraCtrl::GetRTCamreaObj(GetInstanceID());
    if (!camera) return;
    camera->SetActive(true);
    // A camera without a target would draw over the screen until the first `RTUpdate`.
    RTCameraCtrl::SetRTCameraTexture(GetInstanceID(), m_texRT, m_RTCamCullingMask);
}

void DollControl::RTUpdate() {
    if (!m_imageRT || !m_texRT) return;
    // `SetImageRT` and `ReturnTexture` clear the image's texture, which makes this branch run once
    // more. An image that already shows something, perhaps another doll, is left as it is.
    if (!m_imageRT->GetTexture()) {
        m_imageRT->SetTexture(m_texRT);
        m_imageRT->SetMaterial(m_MatNoAlpha);
        if (m_MatNoAlpha) m_MatNoAlpha->SetFloat("_EnableMask", m_MatNoAlpha_NeedMask ? 1 : 0);
        m_imageRT->gameObject().SetActive(true);
    }
    RTCameraCtrl::SetRTCameraTexture(GetInstanceID(), m_texRT, m_RTCamCullingMask);
}

void DollControl::ReturnTexture() {
    if (!m_texRT) return;
    // The image may have gone on to show another doll.
    if (m_imageRT && m_imageRT->GetTexture() == m_texRT) m_imageRT->SetTexture(nullptr);
    // The member is cleared in the same step, so a later call returns early and does not release
    // the texture twice.
    RenderTexture::ReleaseTemporary(std::exchange(m_texRT, nullptr));
}

void DollControl::ReleasePicture() {
    ReturnTexture();
    // Separate from the texture, because a doll created with `useRT` has a camera before it has a
    // picture.
    if (std::exchange(m_HasCamera, false)) RTCameraCtrl::DeleteRTCameraObj(GetInstanceID());
}
