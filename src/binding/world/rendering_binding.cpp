/*
 * Binds three rendering helpers for scripts: cameras that draw into textures, blurred snapshots
 * and projected shadows. The first two are used through static entries alone, while the shadow
 * module has static functions as well as methods on a component. Each Bind function is handed over
 * by its own static object at the end.
 */
#include "binding/binding.h"
#include "world/rendering/blur_shot_manager.h"
#include "world/rendering/rt_camera_ctrl.h"
#include "world/rendering/shadow_projector_module.h"

namespace {

void BindRTCameraCtrl(script::Module& module) {
    // Name goes through a lambda that builds a std::string, so scripts receive a string of their
    // own and not the C++ constant. The script name rt_texture_format leads to the member
    // texture_format; the two differ, so a rename must keep them apart.
    module.Class<RTCameraCtrl>("RTCameraCtrl")
        .Constructor<>()
        .Function("AddRTCamrea", RTCameraCtrl::AddRTCamrea)
        .Function("GetRTCamreaObj", RTCameraCtrl::GetRTCamreaObj)
        .Function("GetRTCamrea", RTCameraCtrl::GetRTCamrea)
        .Function("SetRTCameraTexture", RTCameraCtrl::SetRTCameraTexture)
        .Function("HideRTCameraObj", RTCameraCtrl::HideRTCameraObj)
        .Function("DeleteRTCameraObj", RTCameraCtrl::DeleteRTCameraObj)
        .StaticProperty("Name", [] { return std::string(RTCameraCtrl::Name); })
        .StaticField("OneOffset", &RTCameraCtrl::OneOffset)
        .StaticField("antiAliasing", &RTCameraCtrl::antiAliasing)
        .StaticField("texture_depth", &RTCameraCtrl::texture_depth)
        .StaticField("rt_texture_format", &RTCameraCtrl::texture_format);
}

void BindBlurShotManager(script::Module& module) {
    // Lua_Snapshot has one entry without arguments, which leaves the values to C++, and one that
    // takes all three. A script cannot give just the first one or two.
    module.Class<BlurShotManager>("BlurShotManager")
        .Constructor<>()
        .Function("Lua_Snapshot", [] { BlurShotManager::Lua_Snapshot(); })
        .Function("Lua_Snapshot", [](int halvings, float spread,
                                     int iterations) { BlurShotManager::Lua_Snapshot(halvings, spread, iterations); })
        .Function("Lua_Mount", BlurShotManager::Lua_Mount)
        .Function("Lua_Remove", BlurShotManager::Lua_Remove);
}

void BindShadows(script::Module& module) {
    // Registered with its base but no members, so scripts know the type yet get no operations of
    // its own from this binding.
    module.Class<ShadowProjector, Component>("ShadowProjector");
    // Defaults(false) completes AddShadowCasterList, the entry before it, and must stay next to
    // it.
    module.Class<ShadowProjectorModule, Component>("ShadowProjectorModule")
        .Function("GetInstance", ShadowProjectorModule::GetInstance)
        .Function("SetProperty", ShadowProjectorModule::SetProperty)
        .Function("SetLightObject", ShadowProjectorModule::SetLightObject)
        .Function("AddShadowCasterList", ShadowProjectorModule::AddShadowCasterList)
        .Defaults(false)
        .Function("RemoveAllShadowCasterList", ShadowProjectorModule::RemoveAllShadowCasterList)
        .Method("SetShadowCasterList", &ShadowProjectorModule::SetShadowCasterList)
        .Method("SetTexturePropertyDirty", &ShadowProjectorModule::SetTexturePropertyDirty);
}

const RegisterBinding kRTCameraCtrlBinding(BindRTCameraCtrl);
const RegisterBinding kBlurShotManagerBinding(BindBlurShotManager);
const RegisterBinding kShadowBinding(BindShadows);

}  // namespace
