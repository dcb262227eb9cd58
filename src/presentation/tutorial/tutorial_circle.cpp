/*
 * Draws a circular opening that shrinks onto a target by writing a center and a radius to the
 * image's material. FocusTarget works out both in canvas space and starts Shrink, which eases the
 * shown radius frame by frame. Without an image there is no material, and the setters do nothing.
 */
#include "presentation/tutorial/tutorial_circle.h"

#include "core/ui/ui_manager.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect/rect_utility.h"

using namespace engine;

namespace {

const RegisterComponent<TutorialCircle> kTutorialCircleType("TutorialCircle");

constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

Ref<RectTransform> FindCanvasRect() {
    Ref<GameObject> canvas = UIManager::UICanvasObj();
    if (!canvas) canvas = GameObject::Find("UICanvas");
    return canvas ? canvas->GetComponent<RectTransform>() : nullptr;
}

Vector2 Flat(Vector3 point) {
    return {point.x, point.y};
}

}  // namespace

void TutorialCircle::Describe(Fields<TutorialCircle>& fields) {
    fields.Add("_targetRect", &TutorialCircle::_targetRect)
        .Add("IsHollowEvent", &TutorialCircle::IsHollowEvent)
        .Add("MaxRadius", &TutorialCircle::MaxRadius)
        .Add("AnimTime", &TutorialCircle::AnimTime);
}

void TutorialCircle::OnCreate() {
    if (const auto image = GetComponent<Image>()) _mat = image->GetMaterial();
}

void TutorialCircle::FocusTarget() {
    const auto canvas = FindCanvasRect();
    if (!_targetRect || !canvas) return;
    StopAllRoutines();
    // A target scaled to zero has no area to frame, so the opening is closed at once.
    if (_targetRect->GetLocalScale() == Vector3()) {
        _radius = 0;
        HideCirlce();
        return;
    }

    const auto _corners = _targetRect->GetWorldCorners();
    const Vector2 bottomLeft = Flat(canvas->InverseTransformPoint(_corners[0]));
    const Vector2 topRight = Flat(canvas->InverseTransformPoint(_corners[2]));
    // Half the diagonal encloses the whole rectangle: 60 by 80 gives 50. A 300 by 400 target gives
    // 250, which a MaxRadius of 200 cuts down.
    _radius = Vector2::Distance(bottomLeft, topRight) / 2;
    if (MaxRadius > 0) _radius = std::min(_radius, MaxRadius);

    const Vector2 center = (bottomLeft + topRight) / 2;
    SetCenter(center);
    // A circle that reaches the farthest canvas corner takes in the others too, so the opening
    // starts beyond the screen's edges.
    for (const Vector3 corner : canvas->GetLocalCorners()) {
        _curRadius = std::max(_curRadius, Vector2::Distance(center, Flat(corner)));
    }
    SetShownRadius(_curRadius);
    StartRoutine(Shrink());
}

Routine TutorialCircle::Shrink() {
    while (true) {
        co_await NextFrame();
        const float elapsed = Time::GetDeltaTime();
        if (elapsed <= 0) continue;  // standing still is not arriving
        const float radius = Mathf::SmoothDamp(_curRadius, _radius, _aniVelocity, AnimTime, kNoSpeedLimit, elapsed);
        // The easing slows down as it nears the target, so the routine ends once a step no longer
        // changes the radius noticeably.
        if (Mathf::Approximately(radius, _curRadius)) co_return;
        _curRadius = radius;
        SetShownRadius(radius);
    }
}

void TutorialCircle::RefreshCenter() {
    if (_targetRect) SetCenter(_targetRect->GetAnchoredPosition());
}

void TutorialCircle::SetCenter(Vector2 center) {
    if (_mat) _mat->SetVector("_Center", {center.x, center.y, 0, 0});
}

void TutorialCircle::SetShownRadius(float radius) {
    if (_mat) _mat->SetFloat("_Radius", radius);
}

// Answering false inside the target keeps this graphic from catching the touch, which can then
// reach what lies beneath.
bool TutorialCircle::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& camera) {
    return !(IsHollowEvent && _targetRect && RectUtility::ContainsScreenPoint(*_targetRect, screenPoint, camera));
}
