// Where a bubble is, how large, and whether it shows.
#include "platform/render/cameras/camera.h"
#include "platform/ui/canvas/canvas.h"
#include "world/cameras/camera_module.h"
#include "world/characters/dolls/doll_control.h"
#include "world/scenes/bubbles/bubble_info.h"

using namespace engine;

namespace {

// At a depth of 20 this gives a scale factor of 1, at 40 a factor of 2, which cancels the
// shrinking by perspective.
constexpr float kScalePerDepth = 0.05F;
// Keeps a shrinking bubble finite in the camera's own plane.
constexpr float kLeastDepth = 0.01F;

bool IsInViewport(Vector3 point) {
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

}  // namespace

// Setting only leaves a request, which the next Place with a root and a camera carries out;
// clearing also drops the anchor at once.
void BubbleInfo::SetTransToHeadMarkPos(bool set) {
    m_WantsHeadMark = set;
    if (!set) m_CustomTrans = nullptr;
}

void BubbleInfo::Place() {
    if (!m_UIRootObj) return;
    const Ref<Camera> camera = CameraModule::SceneCamera();
    if (!camera) return;

    // The request is spent even if no mark is found, so a failed search is not repeated until
    // SetTransToHeadMarkPos asks again.
    if (std::exchange(m_WantsHeadMark, false)) FindHeadMark();
    UpdateShown();
    if (!m_UIRootObj) return;  // showing it runs its components
    if (m_UICanvas_3D) {
        const Ref<Camera> canvasCamera = m_UICanvas_3D->GetWorldCamera();
        if (!canvasCamera || !canvasCamera->gameObject().IsActiveInHierarchy()) m_UICanvas_3D->SetWorldCamera(camera);
    }

    const Transform& anchor = m_CustomTrans ? *m_CustomTrans : transform();
    Transform& bubble = m_UIRootObj->transform();
    bubble.SetPosition(anchor.GetPosition() + UIOffset);
    if (RotateSameCamera) {
        bubble.SetRotation(camera->transform().GetRotation());
        // ScaleSeenFrom measures from the bubble's own position, so the new position has to be set
        // before this.
        bubble.SetLocalScale(UIScale * ScaleSeenFrom(camera->transform()));
    } else {
        bubble.SetLocalEulerAngles(anchor.GetLocalEulerAngles() + UIRotation);
        bubble.SetLocalScale(UIScale);
    }
}

void BubbleInfo::FindHeadMark() {
    const Ref<DollControl> doll = GetComponent<DollControl>();
    const Ref<OrvoActorCtrl> actor = doll ? doll->GetActorCtrl() : nullptr;
    if (!actor) return;
    Ref<GameObject> mark = actor->GetRoot(RootType::ROOT_BUFF);
    if (!mark) mark = actor->GetRoot(RootType::NAME_01);
    if (mark) m_CustomTrans = mark->transform();
}

void BubbleInfo::UpdateShown() {
    // The view test stands first so that m_IsInView is brought up to date even while m_IsShow is
    // false.
    const bool isShown = CheckMainCameraCanView() && m_IsShow;
    if (isShown && m_IsUICanvas3DObjRootShow && m_UICanvas_3D_Obj) m_UICanvas_3D_Obj->SetActive(true);
    if (m_UIRootObj) m_UIRootObj->SetActive(isShown);
}

// Depth is taken to the camera's plane, not to its eye, so bubbles side by side at one depth get
// one size. IsAutoSize wins over IsCustomSize. With CustomScale 10, depth 5 gives 2, while depth 0
// counts as 0.01 and gives 1000.
float BubbleInfo::ScaleSeenFrom(const Transform& camera) const {
    const Plane cameraPlane(camera.GetForward(), camera.GetPosition());
    const float depth = std::abs(cameraPlane.GetDistanceToPoint(m_UIRootObj->transform().GetPosition()));
    if (IsAutoSize) return depth * kScalePerDepth;
    return IsCustomSize ? CustomScale / std::max(depth, kLeastDepth) : 1;
}

// A length of zero or less switches the test off and counts as seen; without a camera the last
// answer stands.
bool BubbleInfo::CheckMainCameraCanView() {
    if (CheckCameraCanViewLength <= 0) return m_IsInView = true;
    const Ref<Camera> camera = CameraModule::SceneCamera();
    if (!camera) return m_IsInView;

    const Transform& eye = camera->transform();
    const Vector3 point = transform().GetPosition() + UIOffset;
    const Vector3 sight = point - eye.GetPosition();
    const Vector3 margin = eye.GetRight() * CheckCameraCanViewBound;
    const bool touchesScreen = IsInViewport(camera->WorldToViewportPoint(point - margin)) ||
                               IsInViewport(camera->WorldToViewportPoint(point + margin));
    // IsInViewport looks only at x and y, so points behind the camera have to be ruled out here.
    const bool isAhead = Vector3::Dot(sight, eye.GetForward()) > 0;
    m_IsInView = isAhead && touchesScreen && sight.Magnitude() <= CheckCameraCanViewLength;
    return m_IsInView;
}
