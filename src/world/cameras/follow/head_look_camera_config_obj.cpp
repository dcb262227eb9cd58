/*
 * Keeps a camera configuration and the Bezier curve that belongs to it in step. SetHasCurve and
 * ResetCurve decide whether the curve exists; LoadToCurve and LerpToNewCurve then reshape it from
 * a flat list in which a point's local position is followed by its first handle. Both go through
 * CanShapeCurve first, so a list that does not fit leaves the curve as it was. The sound is
 * separate from this: PlaySound holds on to one source until StopSound lets go of it.
 */
#include "world/cameras/follow/head_look_camera_config_obj.h"

#include "platform/audio/audio_source.h"
#include "world/cameras/camera_hooks.h"

namespace {

const RegisterComponent<HeadLookCameraConfigObj> kHeadLookCameraConfigObjType("HeadLookCameraConfigObj");

constexpr const char* kCurveRootName = "CurveRoot";

/// From the target's head out to 30 units, dipping on the way.
constexpr Vector3 kDefaultCurve[] = {
    {0, 0, 0},    {0, 3, 4},  //
    {0, -3, -18}, {0, 0, 2},  //
    {0, 0, -30},  {0, -2, 0},
};

}  // namespace

void HeadLookCameraConfigObj::Describe(Fields<HeadLookCameraConfigObj>& fields) {
    fields.Add("m_IsSetConfigToTarget", &HeadLookCameraConfigObj::m_IsSetConfigToTarget)
        .Add("m_Config", &HeadLookCameraConfigObj::m_Config)
        .Add("m_Curve", &HeadLookCameraConfigObj::m_Curve)
        .Add("m_CurveRootObj", &HeadLookCameraConfigObj::m_CurveRootObj);
}

void HeadLookCameraConfigObj::SetHasCurve(bool hasCurve) {
    // The flag has to change first, because ResetCurve reads it to choose between removing and
    // building.
    m_Config->m_HasCurve = hasCurve;
    ResetCurve();
}

Ref<GameObject> HeadLookCameraConfigObj::CurveRootObj() {
    if (!m_CurveRootObj) {
        const Ref<Transform> existing = transform().Find(kCurveRootName);
        // A child of that name which already exists is adopted, so a curve set up in the scene is
        // found again and not doubled.
        m_CurveRootObj = existing ? Ref(&existing->gameObject()) : GameObject::Create(kCurveRootName, transform());
        m_CurveRootObj->transform().SetAsFirstSibling();
    }
    return m_CurveRootObj;
}

void HeadLookCameraConfigObj::ResetCurve() {
    if (!HasCurve()) {
        engine::DestroyImmediate(std::exchange(m_CurveRootObj, nullptr));
        m_Curve = nullptr;
        return;
    }
    if (m_Curve) return;
    m_Curve = CurveRootObj()->GetOrAddComponent<BezierCurve>();
    // A curve that already has points keeps its shape and its root's rotation; the default is for
    // an empty one.
    if (m_Curve->pointCount() > 0) return;

    LoadToCurve(kDefaultCurve);
    m_CurveRootObj->transform().SetLocalEulerAngles({m_Config->m_PitchAngle, m_Config->m_YawAngle, 0});
}

bool HeadLookCameraConfigObj::CanShapeCurve(std::span<const Vector3> points) const {
    if (!HasCurve() || !m_Curve) {
        Log::Error("m_HasCurve[{0}],m_Curve == {1}", HasCurve(), m_Curve ? m_Curve->GetName() : "null");
        return false;
    }
    // Six entries make three points; five would leave a position without its handle and are
    // refused, as is an empty list, which would otherwise clear the curve.
    return !points.empty() && points.size() % CurveToConfigPetPtVNum == 0;
}

void HeadLookCameraConfigObj::LoadToCurve(std::span<const Vector3> points) {
    if (!CanShapeCurve(points)) return;
    m_Curve->ClearPoint();
    for (size_t i = 0; i < points.size(); i += CurveToConfigPetPtVNum) {
        m_Curve->AddPointAt(points[i], true)->SetHandle1(points[i + 1]);
    }
}

void HeadLookCameraConfigObj::LerpToNewCurve(std::span<const Vector3> points, float t) {
    if (!CanShapeCurve(points)) return;
    const std::vector<Ref<BezierPoint>>& anchors = m_Curve->GetAnchorPoints();
    // Blending pairs the points by index, so the counts must agree: three anchors need six
    // entries.
    if (points.size() != anchors.size() * CurveToConfigPetPtVNum) return;

    for (size_t i = 0; i < anchors.size(); ++i) {
        BezierPoint& anchor = *anchors[i];
        const auto goal = points.subspan(i * CurveToConfigPetPtVNum);
        // The blend starts from where the anchor is now, not from where it first stood. Two calls
        // with t = 0.5 therefore cover 75% of the way, not all of it.
        anchor.transform().SetLocalPosition(Vector3::Lerp(anchor.localPosition(), goal[0], t));
        anchor.SetHandle1(Vector3::Lerp(anchor.handle1(), goal[1], t));
    }
    m_Curve->SetDirty();
}

void HeadLookCameraConfigObj::PlaySound() {
    // An id of 0 or less, such as the default -1, means no sound. While a source is held, further
    // calls start no second one over it.
    if (m_Config->m_AudioID <= 0 || m_SoundPlayObj) return;
    m_SoundPlayObj = CameraHooks::Get().PlaySoundAt(m_Config->m_AudioID, transform().GetPosition(), m_Config->m_MaxDis);
}

void HeadLookCameraConfigObj::StopSound() {
    if (const auto source = std::exchange(m_SoundPlayObj, nullptr)) CameraHooks::Get().StopSound(source);
}
