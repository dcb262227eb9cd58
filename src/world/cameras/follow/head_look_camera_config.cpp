/*
 * Blends one camera configuration into another. A working copy is modelled on a first
 * configuration, and then either eased toward a goal by a fraction at each step or set to it at
 * once. Both ways share one table of numeric members and treat the look offset separately.
 */
#include "world/cameras/follow/head_look_camera_config.h"

namespace {

using Config = HeadLookCameraConfig;

// A number added here is both eased and snapped; one left out is touched by neither loop.
constexpr std::array kEasedValues = {&Config::m_CameraSpeed, &Config::m_CameraFOV,  &Config::m_Distance,
                                     &Config::m_YawAngle,    &Config::m_PitchAngle, &Config::m_DistancePect};

}  // namespace

void HeadLookCameraConfig::Describe(Fields<Config>& fields) {
    fields.Add("m_Name", &Config::m_Name)
        .Add("m_HeadLookCameraType", &Config::m_HeadLookCameraType)
        .Add("m_Level", &Config::m_Level)
        .Add("m_CameraFOV", &Config::m_CameraFOV)
        .Add("m_Distance", &Config::m_Distance)
        .Add("m_YawAngle", &Config::m_YawAngle)
        .Add("m_PitchAngle", &Config::m_PitchAngle)
        .Add("m_CameraSpeed", &Config::m_CameraSpeed)
        .Add("m_ChangeSpeed", &Config::m_ChangeSpeed)
        .Add("m_DistancePectMin", &Config::m_DistancePectMin)
        .Add("m_CameraLookOffset", &Config::m_CameraLookOffset)
        .Add("m_ConstrainX", &Config::m_ConstrainX)
        .Add("m_ConstrainZ", &Config::m_ConstrainZ)
        .Add("m_ActionTimeDelay", &Config::m_ActionTimeDelay)
        .Add("m_AudioID", &Config::m_AudioID)
        .Add("m_MaxDis", &Config::m_MaxDis)
        .Add("CurvePoints", &Config::CurvePoints)
        .Add("m_DistancePect", &Config::m_DistancePect)
        .Add("m_HasCurve", &Config::m_HasCurve);
}

HeadLookCameraConfigPtr HeadLookCameraConfig::ModelledOn(const Config& other) {
    // Members not named here keep their defaults, among them `m_ChangeSpeed`, `m_DistancePectMin`
    // and `CurvePoints`. The named ones must stay in the order of their declaration.
    return std::make_shared<Config>(Config{
        .m_HeadLookCameraType = other.m_HeadLookCameraType,
        .m_CameraFOV = other.m_CameraFOV,
        .m_Distance = other.m_Distance,
        .m_YawAngle = other.m_YawAngle,
        .m_PitchAngle = other.m_PitchAngle,
        .m_CameraSpeed = other.m_CameraSpeed,
        .m_CameraLookOffset = other.m_CameraLookOffset,
        .m_ActionTimeDelay = other.m_ActionTimeDelay,
        .m_AudioID = other.m_AudioID,
        .m_MaxDis = other.m_MaxDis,
        .m_HasCurve = other.m_HasCurve,
    });
}

void HeadLookCameraConfig::EaseToward(const Config& goal, float fraction) {
    // The fraction applies to what remains: a field of view of 60 with a goal of 40 and a fraction
    // of 0.25 becomes 55, then 51.25.
    for (const auto value : kEasedValues) this->*value = Mathf::Lerp(this->*value, goal.*value, fraction);
    m_CameraLookOffset = Vector3::Lerp(m_CameraLookOffset, goal.m_CameraLookOffset, fraction);
}

void HeadLookCameraConfig::SnapTo(const Config& goal) {
    for (const auto value : kEasedValues) this->*value = goal.*value;
    m_CameraLookOffset = goal.m_CameraLookOffset;
    // These two are not eased, so the copy receives them only by snapping.
    m_ChangeSpeed = goal.m_ChangeSpeed;
    m_DistancePectMin = goal.m_DistancePectMin;
}
