/*
 * Watches how far the content moves in each frame and, while snapping is armed and the content is
 * slow, moves it a step so that its nearest child approaches the anchor. The start of a drag
 * disarms snapping and its end arms it again. A step that is slow enough settles the snap, which
 * disarms it and calls the refresh function. LerpToIndex bypasses all this and places the content
 * in one go.
 */
#include "widgets/scrolling/scroll_view_layout.h"

using namespace engine;

namespace {

const RegisterComponent<ScrollViewLayout> kScrollViewLayoutType("ScrollViewLayout");

constexpr float kSettledSpeed = 0.5F;
constexpr float kSecondsForLayout = 0.05F;

}  // namespace

void ScrollViewLayout::Describe(Fields<ScrollViewLayout>& fields) {
    fields.Add("itemPrefab", &ScrollViewLayout::itemPrefab)
        .Add("LayoutParent", &ScrollViewLayout::LayoutParent)
        .Add("scroll", &ScrollViewLayout::scroll)
        .Add("anchorObject", &ScrollViewLayout::anchorObject)
        .Add("CanLerp", &ScrollViewLayout::CanLerp)
        .Add("lerpType", &ScrollViewLayout::lerpType);
}

void ScrollViewLayout::OnFirstFrame() {
    isLerping = true;
    if (!scroll || !scroll->content) return;
    lastPosition = scroll->content->GetPosition();
    scroll->SetNormalizedPosition(1, 1);
}

Snapping::Nearest ScrollViewLayout::FindNearest() const {
    if (!HasReferences()) return {};
    return Snapping::FindNearestChild(*scroll->content, anchorObject->transform().GetPosition());
}

void ScrollViewLayout::OnLateFrame() {
    if (!CanLerp || !HasReferences()) return;
    const Vector3 currentPosition = scroll->content->GetPosition();
    // A distance per frame, not per second. The last position is replaced even while snapping is
    // disarmed, so the first frame after a drag is not compared with an old place.
    const Vector3 currentVelocity = currentPosition - std::exchange(lastPosition, currentPosition);
    if (!isLerping) return;
    const Snapping::Nearest nearest = FindNearest();
    anchorIndex = nearest.index;
    if (currentVelocity.Magnitude() < Snapping::kSlowEnough) doLerp(nearest.offset);
}

void ScrollViewLayout::doLerp(Vector3 offset) {
    const float speed = Snapping::Step(*scroll->content, Snapping::Along(lerpType, offset), 2 * Time::GetDeltaTime());
    // Step returns 0 on arrival, which settles the snap too. Inertia is off in the meantime, so
    // that the scroll view's own glide does not work against the steps.
    isLerping = speed >= kSettledSpeed;
    scroll->inertia = !isLerping;
    if (!isLerping) refreshFunc.TryCall();
}

void ScrollViewLayout::LerpToIndex(int index) {
    // Stored before the checks, so an index that has no child yet can still be used by a later
    // Reposition.
    lerpIndex = index;
    if (!HasReferences() || index < 0 || index >= scroll->content->GetChildCount()) return;
    Transform& content = *scroll->content;
    const Vector3 offset = anchorObject->transform().GetPosition() - content.GetChild(index).GetPosition();
    // The content takes over the child's whole offset along the snap axes. Only x and y pass
    // through XY(), so the content's own z is not carried over.
    content.SetPosition(Vector3((content.GetPosition() + Snapping::Along(lerpType, offset)).XY()));
}

Ref<GameObject> ScrollViewLayout::AddCopy(const GameObject& original) const {
    const Ref<GameObject> item = Instantiate(original, LayoutParent);
    item->transform().ResetLocalPose();
    return item;
}

void ScrollViewLayout::Create(const LuaFunction& fill) {
    if (!itemPrefab) throw Error("{0} has no itemPrefab", GetName());
    const Ref<GameObject> item = AddCopy(*itemPrefab);
    fill.TryCall(item);
}

void ScrollViewLayout::CreateWithGameobject(const GameObject& original, const LuaFunction& fill) {
    const Ref<GameObject> item = AddCopy(original);
    item->transform().SetAsFirstSibling();
    fill.TryCall(item);
    // The script that fills the item may have destroyed this component, and then no routine may
    // start on it.
    if (!IsDestroyed()) StartRoutine(Reposition());
}

Routine ScrollViewLayout::Reposition() {
    // The wait gives the layout time to place the new first child. LerpToIndex reads the
    // children's positions, which would be out of date before that.
    co_await WaitForSeconds(kSecondsForLayout);
    if (scroll) scroll->SetNormalizedPosition(1, 1);
    LerpToIndex(lerpIndex);
}

void ScrollViewLayout::OnBeginDrag(PointerEventData&) {
    isLerping = false;
    startDragFunc.TryCall();
}

void ScrollViewLayout::OnEndDrag(PointerEventData&) {
    isLerping = true;
}
