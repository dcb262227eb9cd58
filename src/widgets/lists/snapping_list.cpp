/*
 * Drives a scrolling list from press to rest. Set-up waits until the list has both woken and been
 * asked for it, in whichever order these come. After that each frame samples the press and each
 * late frame measures how far the content moved. While nothing is pressed, that speed decides when
 * to report the stop and when to pull the nearest child to the anchor, which is the content's
 * position on the first frame.
 */
#include "widgets/lists/snapping_list.h"

#include "platform/input/input.h"
#include "platform/ui/canvas/canvas.h"

using namespace engine;

namespace {

constexpr float kSettledSpeed = 0.01F;

bool IsScreenPressed() {
    return Input::GetMouseButton(0) || Input::GetTouchCount() == 1;
}

}  // namespace

void SnappingList::Describe(Fields<SnappingList>& fields) {
    fields.Add("scrollRect", &SnappingList::scrollRect)
        .Add("content", &SnappingList::content)
        .Add("goItemPrefab", &SnappingList::goItemPrefab)
        .Add("lerpType", &SnappingList::lerpType)
        .Add("CanLerp", &SnappingList::CanLerp);
}

void SnappingList::RequestSetUp() {
    isInit = true;
    CheckInternalInit();
}

void SnappingList::CheckInternalInit() {
    if (isAwake && isInit) SetUp();
}

void SnappingList::ListenToScrolling() {
    scrollRect->ValueChanged.Clear();
    m_ScrollListener = scrollRect->ValueChanged.Connect([this](Vector2) { OnScrolled(); });
}

void SnappingList::OnCreate() {
    UiComponent::OnCreate();
    isAwake = true;
    CheckInternalInit();
}

void SnappingList::OnFirstFrame() {
    // The layout must be up to date before the position is read, since later snaps aim at it.
    Canvas::ForceUpdateCanvases();
    if (!content) return;
    lastPosition = content->GetPosition();
    anchor = Vector3(lastPosition.XY());
}

void SnappingList::OnFrame() {
    const bool wasDragging = std::exchange(isDragging, IsScreenPressed());
    isLerping = !isDragging;
    if (!isDragging) return;
    isMoving = true;
    // A held press ends here on its later frames, so only the first one is reported.
    if (wasDragging) return;
    Tell(onBeginDrag);
    TellScriptOfPress();
}

void SnappingList::OnLateFrame() {
    if (!content) return;
    const Vector3 currentPosition = content->GetPosition();
    currentVelocity = currentPosition - lastPosition;
    lastPosition = currentPosition;
    if (!isDragging && isLerping) Settle();
}

void SnappingList::Settle() {
    const Snapping::Nearest nearest = Snapping::FindNearestChild(*content, anchor);
    currentLerpIndex = nearest.index;
    const float speed = currentVelocity.Magnitude();
    // The flag is cleared only at speed zero, so a press gives at most one stop report and
    // movement without a press gives none.
    if (speed == 0 && std::exchange(isMoving, false)) {
        Tell(onStop);
        TellScriptOfStop();
    }
    // The stop callbacks may have destroyed the list, so the references are tested after them.
    if (speed < Snapping::kSlowEnough && CanLerp && content && scrollRect) doLerp(nearest.offset);
}

void SnappingList::doLerp(Vector3 offset) {
    offset.z = 0;  // the content stays in its canvas's plane, wherever that is
    const float speed = Snapping::Step(*content, Snapping::Along(lerpType, offset), Time::GetDeltaTime());
    isLerping = speed >= kSettledSpeed;
    // Inertia stays off while the snap still moves, or both would drive the content.
    scrollRect->inertia = !isLerping;
}

void SnappingList::OnDestroy() {
    m_ScrollListener.Disconnect();
    for (LuaFunction* function : {&onInitializeItemLua, &onBeginDragLua, &onStopLua}) function->Dispose();
    scrollRect = nullptr;
    content = nullptr;
}
