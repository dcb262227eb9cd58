#pragma once

#include <map>

#include "platform/render/cameras/camera.h"
#include "platform/scene/common.h"

struct RTCameraInfo {
    int InstanceID = 0;
    Ref<GameObject> RTCameraObj;
    Ref<engine::Camera> RTCamera;
};

/// Keeps one off-screen camera for each owner, to show a model in the UI. They stand in a row far below the scene.
class RTCameraCtrl {
public:
    /// Of the camera's template and of each camera object.
    static constexpr const char* Name = "RTCamera";

    /// Makes the owner's camera if it has none. `flag` switches its bloom on.
    static void AddRTCamrea(int instID, bool flag);
    /// These two make a missing camera.
    static Ref<GameObject> GetRTCamreaObj(int instID);
    static Ref<engine::Camera> GetRTCamrea(int instID);

    // These do nothing for an unknown owner.
    static void SetRTCameraTexture(int instID, const Ref<engine::RenderTexture>& texture, int cullingMask);
    static void HideRTCameraObj(int instID);
    static void DeleteRTCameraObj(int instID);

    static int OneOffset;  // between two cameras

    // For the textures that the owners take.
    static int antiAliasing;
    static int texture_depth;
    static engine::RenderTextureFormat texture_format;

private:
    /// Null for an unknown owner, and for one whose camera has been destroyed.
    static const RTCameraInfo* Find(int instID);
    static Transform& Root();

    static std::map<int, RTCameraInfo> m_RTCameraObjDic;
    static Ref<GameObject> m_RTCameraRoot_Obj;
    static int m_offsetCount;  // cameras made since there were none
    static const engine::ClassState kClassState;
};
