// The target, the arrow and the player's taps. What goes by path is in tutorial_helper_search.cpp.
#include "presentation/tutorial/tutorial_helper.h"

#include "core/ui/ui_manager.h"
#include "platform/input/input.h"
#include "platform/ui/rect/rect_utility.h"
#include "widgets/graphics/hollow_out_mask.h"
#include "widgets/layout/content_ratio_fitter.h"

using namespace engine;

namespace {

const RegisterComponent<TutorialHelper> kTutorialHelperType("TutorialHelper");

// Names the repeating call, so that SetTarget can cancel the earlier one.
constexpr const char* kRefitCall = "Refit";
constexpr float kRefitSeconds = 1;

/// By `ElementSide`.
constexpr std::array<Vector2, 8> kSideDirections = {
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

// A value outside the table gives a zero direction, which leaves the arrow on the proxy's center.
Vector2 DirectionOf(ElementSide side) {
    const auto index = static_cast<size_t>(side);
    return index < kSideDirections.size() ? kSideDirections[index] : Vector2();
}

void Cover(const Ref<RectTransform>& cover, Vector2 center, Vector2 size, bool onlyPos) {
    if (!cover) return;
    cover->SetLocalPosition(Vector3(center));
    if (onlyPos) return;
    // Axis 0 is the width and axis 1 the height.
    cover->SetSizeWithCurrentAnchors(0, size.x);
    cover->SetSizeWithCurrentAnchors(1, size.y);
}

}  // namespace

EnumNames NamesOf(ElementSide) {
    using enum ElementSide;
    return {{"Top", Top},       {"RightTop", RightTop},     {"Right", Right}, {"RightBottom", RightBottom},
            {"Bottom", Bottom}, {"LeftBottom", LeftBottom}, {"Left", Left},   {"LeftTop", LeftTop}};
}

void TutorialHelper::Describe(Fields<TutorialHelper>& fields) {
    fields.Add("m_transProxy", &TutorialHelper::m_transProxy)
        .Add("m_transBlock", &TutorialHelper::m_transBlock)
        .Add("m_hollowMask", &TutorialHelper::m_hollowMask)
        .Add("m_forward", &TutorialHelper::m_forward)
        .Add("Circle", &TutorialHelper::Circle)
        .Add("m_arrowParent", &TutorialHelper::m_arrowParent)
        .Add("m_arrowOffset", &TutorialHelper::m_arrowOffset);
}

// Following each frame moves the proxy but keeps its size. The arrow comes second because it is
// placed from the proxy's new position.
void TutorialHelper::OnFrame() {
    if (m_needFollow && m_followTarget) {
        _MatchTargetSizeAndPosition(true);
        PlaceArrow();
    }
    if (AnyClickAction) DetectAnyClick();
}

void TutorialHelper::OnDestroy() {
    FindAction.Dispose();
    AnyClickAction.Dispose();
    EventAction.Dispose();
}

// A tap counts on release, and only after its press was seen here. A finger already down when
// AnyClickAction is set therefore does not trigger it.
void TutorialHelper::DetectAnyClick() {
    if (!m_detect) {
        m_detect = Input::GetMouseButtonDown(0);
    } else if (Input::GetMouseButtonUp(0)) {
        // Cleared before the call, so an action that the callback sets up waits for a fresh press.
        m_detect = false;
        AnyClickAction.TryCall();
    }
}

// A null target changes nothing, and the previous one stays in force.
void TutorialHelper::SetTarget(const Ref<RectTransform>& target, bool hollowEvent) {
    if (!target) return;
    m_followTarget = target;
    m_is2D = &target->GetRoot() == &transform().GetRoot();
    _MatchTargetSizeAndPosition(false);

    if (m_hollowMask) {
        m_hollowMask->IsHollowEvent = hollowEvent;
        // Cancelling first keeps a single timer however often the target changes. The timer refits
        // the size too, which the per-frame following leaves alone. After ReleaseFollow it still
        // fires, but finds no target and does nothing.
        CancelInvoke(kRefitCall);
        InvokeRepeating(kRefitCall, kRefitSeconds, kRefitSeconds, [this] { _MatchTargetSizeAndPosition(false); });
    } else if (Circle) {
        Circle->IsHollowEvent = hollowEvent;
    }
}

// The proxy is fitted before the mask or the circle is told, since the mask takes its opening from
// the proxy.
void TutorialHelper::_MatchTargetSizeAndPosition(bool onlyPos) {
    if (!m_followTarget || !m_transProxy) return;
    if (m_is2D) {
        _Set2DTarget(onlyPos);
    } else {
        _Set3DTarget(onlyPos);
    }

    if (m_hollowMask) {
        m_hollowMask->SetTarget(m_transProxy);
    } else if (Circle) {
        Circle->RefreshCenter();
    }
}

// Both rectangles are children to be placed in the overlay's own space, so the target's area is
// taken relative to it.
void TutorialHelper::_Set2DTarget(bool onlyPos) {
    const Rect area = ContentRatioFitter::CalculateRelativeRect(RectTransform::Of(gameObject()), m_followTarget);
    Cover(m_transProxy, area.Center(), area.Size(), onlyPos);
    Cover(m_transBlock, area.Center(), area.Size(), onlyPos);
}

// Takes two opposite corners of the target's bounds from its local space to the world, then
// through the main camera to the screen, and through the UI camera into the overlay. If there is
// no main camera or a corner cannot be converted, the proxy keeps its last place.
void TutorialHelper::_Set3DTarget(bool onlyPos) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const auto toOverlay = [&](Vector3 corner) {
        const Vector2 screen = RectUtility::WorldToScreenPoint(camera, m_followTarget->TransformPoint(corner));
        return RectUtility::ScreenPointToLocalPoint(RectTransform::Of(gameObject()), screen, UIManager::UICamera());
    };

    const Bounds bounds = RectUtility::RelativeBounds(*m_followTarget, *m_followTarget);
    const auto first = toOverlay(bounds.Min());
    const auto second = toOverlay(bounds.Max());
    if (!first || !second) return;
    // Projection can swap the corners, so they are sorted per axis. From (120, 40) and (60, 90)
    // come (60, 40) and (120, 90), which give the center (90, 65) and the size (60, 50).
    const Vector2 lower = Vector2::Min(*first, *second);
    const Vector2 upper = Vector2::Max(*first, *second);
    Cover(m_transProxy, (lower + upper) / 2, upper - lower, onlyPos);
}

// Places the arrow at once and lets OnFrame keep it there. OnFrame also needs a target, so the
// arrow stays put until SetTarget has supplied one.
void TutorialHelper::ArrowFollow(ElementSide side) {
    if (!m_transProxy) {
        ReleaseFollow();
        return;
    }
    m_needFollow = true;
    m_arrowSide = side;
    PlaceArrow();
}

void TutorialHelper::PlaceArrow() {
    if (!m_arrowParent || !m_transProxy) return;
    // For a 100 by 60 proxy and the offset (35, 25) the reach is (85, 55). Right then moves the
    // arrow by (85, 0) from the center, and RightTop by (85, 55).
    const Vector2 reach = m_transProxy->GetRect().Size() / 2 + m_arrowOffset;
    const Vector2 offset = Vector2::Scale(reach, DirectionOf(m_arrowSide));
    const Vector3 center = m_transProxy->GetLocalPosition();
    m_arrowParent->SetLocalPosition({center.x + offset.x, center.y + offset.y, 0});
}

// Dropping the target stops both the per-frame following and the refits.
void TutorialHelper::ReleaseFollow() {
    if (m_arrowParent) m_arrowParent->SetLocalPosition({});
    m_followTarget = nullptr;
    m_needFollow = false;
}

void TutorialHelper::ForwardEvent(const Ref<GameObject>& destination, EventForward::ForwardType eventType) {
    if (!destination || !m_forward) return;
    // There is one forwarder, so a second call replaces the destination and the pending callback
    // of the first.
    m_forward->Target = destination;
    m_forward->EventType = eventType;
    m_forward->SuccessAction = [self = Ref(this), forward = m_forward] {
        if (forward) forward->SuccessAction = nullptr;
        if (self) self->EventAction.TryCall();
    };
}
