/*
 * Exposes the head-look camera configuration, its holder component and the map camera controller
 * to scripts. Two Bind functions describe the classes, and the constants at the end pass those
 * functions to RegisterBinding during static initialisation, so nothing here calls them directly.
 * Entries lead straight to C++ members, except m_Config, whose script writes pass through
 * SetConfig.
 */
#include "binding/binding.h"
#include "world/cameras/follow/map_camera_ctrl.h"

namespace {

// Throws before touching the holder, so a rejected nil leaves the earlier configuration in place.
// Only writes made through the script property come this way; C++ code that assigns m_Config
// itself skips the check.
void SetConfig(HeadLookCameraConfigObj& holder, const HeadLookCameraConfigPtr& config) {
    if (!config) throw Error("m_Config cannot be nil");
    holder.m_Config = config;
}

void BindHeadLookConfig(script::Module& module) {
    using Config = HeadLookCameraConfig;
    // The last two names are aliases: CameraSpeed and m_CameraSpeed point to one member, as do
    // CameraLookOffset and m_CameraLookOffset, so a write through either name is read back through
    // the other.
    module.Class<Config>("HeadLookCameraConfig")
        .Constructor<>()
        .Function("New", Config::ModelledOn)
        .Field("m_Name", &Config::m_Name)
        .Field("m_HeadLookCameraType", &Config::m_HeadLookCameraType)
        .Field("m_Level", &Config::m_Level)
        .Field("m_CameraFOV", &Config::m_CameraFOV)
        .Field("m_Distance", &Config::m_Distance)
        .Field("m_YawAngle", &Config::m_YawAngle)
        .Field("m_PitchAngle", &Config::m_PitchAngle)
        .Field("m_CameraSpeed", &Config::m_CameraSpeed)
        .Field("m_ChangeSpeed", &Config::m_ChangeSpeed)
        .Field("m_DistancePectMin", &Config::m_DistancePectMin)
        .Field("m_CameraLookOffset", &Config::m_CameraLookOffset)
        .Field("m_ConstrainX", &Config::m_ConstrainX)
        .Field("m_ConstrainZ", &Config::m_ConstrainZ)
        .Field("m_ActionTimeDelay", &Config::m_ActionTimeDelay)
        .Field("m_AudioID", &Config::m_AudioID)
        .Field("m_MaxDis", &Config::m_MaxDis)
        .Field("CurvePoints", &Config::CurvePoints)
        .Field("m_DistancePect", &Config::m_DistancePect)
        .Field("m_HasCurve", &Config::m_HasCurve)
        .Field("CameraSpeed", &Config::m_CameraSpeed)
        .Field("CameraLookOffset", &Config::m_CameraLookOffset);
    module.Class<HeadLookCameraConfigObj, Component>("HeadLookCameraConfigObj")
        .Field("m_IsSetConfigToTarget", &HeadLookCameraConfigObj::m_IsSetConfigToTarget)
        .Property(
            "m_Config", [](HeadLookCameraConfigObj& holder) { return holder.m_Config; }, SetConfig);
}

void BindMapCameraCtrl(script::Module& module) {
    // Defaults applies to the entry just before it, so the empty LuaValue stands in for the last
    // argument of MoveCameraOffset. HeadLook is given no setter, unlike m_Config.
    module.Class<MapCameraCtrl>("MapCameraCtrl")
        .Constructor<>()
        .Method("Begin", &MapCameraCtrl::Begin)
        .Method("End", &MapCameraCtrl::End)
        .Method("CameraFollowTarget", &MapCameraCtrl::CameraFollowTarget)
        .Method("ChangeCameraDistance", &MapCameraCtrl::ChangeCameraDistance)
        .Method("InitSceneBound", &MapCameraCtrl::InitSceneBound)
        .Method("MoveCameraOffset", &MapCameraCtrl::MoveCameraOffset)
        .Defaults(engine::LuaValue())
        .Field("OnTapAction", &MapCameraCtrl::OnTapAction)
        .Field("OnPanAction", &MapCameraCtrl::OnPanAction)
        .Field("PlayerLookPoint", &MapCameraCtrl::PlayerLookPoint)
        .Property("HeadLook", &MapCameraCtrl::HeadLook);
}

const RegisterBinding kHeadLookConfigBinding(BindHeadLookConfig);
const RegisterBinding kMapCameraCtrlBinding(BindMapCameraCtrl);

}  // namespace
