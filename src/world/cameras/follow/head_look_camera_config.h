#pragma once

#include "platform/scene/common.h"

enum class HeadLookCameraType { None, Player, Point, Area };

inline EnumNames NamesOf(HeadLookCameraType) {
    using enum HeadLookCameraType;
    return {{"None", None}, {"Player", Player}, {"Point", Point}, {"Area", Area}};
}

/// One way for the `HeadLookCamera` to frame its target. Angles are degrees, and zooms percent.
struct HeadLookCameraConfig {
    static void Describe(Fields<HeadLookCameraConfig>& fields);

    /// With the other's framing, action and sound, and the defaults for the rest.
    static std::shared_ptr<HeadLookCameraConfig> ModelledOn(const HeadLookCameraConfig& other);

    /// Moves the framing and the camera's speed by a fraction of the way to the goal's.
    void EaseToward(const HeadLookCameraConfig& goal, float fraction);
    void SnapTo(const HeadLookCameraConfig& goal);

    std::string m_Name;
    HeadLookCameraType m_HeadLookCameraType = HeadLookCameraType::None;
    int m_Level = 0;  // of overlapping areas the highest counts
    float m_CameraFOV = 45;
    float m_Distance = 20;  // of a point's orbit
    float m_YawAngle = -15;
    float m_PitchAngle = 30;
    float m_CameraSpeed = 10;  // how fast the camera follows
    float m_ChangeSpeed = 1;   // how fast it eases into this configuration
    float m_DistancePectMin = 20;
    Vector3 m_CameraLookOffset;
    bool m_ConstrainX = false;  // panning leaves that axis alone
    bool m_ConstrainZ = false;
    float m_ActionTimeDelay = -1;  // seconds; negative for no action
    int m_AudioID = -1;
    float m_MaxDis = -1;               // up to which the sound is heard
    std::vector<Vector3> CurvePoints;  // for each point of the curve, its local position and its first handle
    float m_DistancePect = 100;        // the zoom of a point's orbit
    bool m_HasCurve = false;
};

using HeadLookCameraConfigPtr = std::shared_ptr<HeadLookCameraConfig>;
