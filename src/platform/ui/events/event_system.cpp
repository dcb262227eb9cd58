/*
 * Reads keys, touches and the mouse, in that order, and passes them to the selected object and to
 * one tracker per pointer. Enabled systems stand in a shared list and only the front one processes
 * input; the next takes over when it is disabled. Processing starts from the Events phase or from
 * a query for the selected object, whichever comes first in a frame. Handlers may disable the
 * system midway, so its state is checked again before each touch and before the mouse.
 */
#include "platform/ui/events/event_system.h"

#include "platform/base/scope_exit.h"
#include "platform/base/single.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/ui/events/pointer_tracker.h"

namespace engine {
namespace {

const RegisterComponent<EventSystem> kEventSystemType("EventSystem");

// Touches made by the mouse and its hovering share the tracker with this id.
constexpr int kMouseId = -1;

struct EnabledEventSystems : std::vector<Ref<EventSystem>> {};

bool HitsAnything(Vector2 screenPoint) {
    return !Raycaster::RaycastAll(screenPoint).empty();
}

}  // namespace

void EventSystem::Describe(Fields<EventSystem>& fields) {
    fields.Add("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

Ref<EventSystem> EventSystem::Current() {
    const EnabledEventSystems* systems = ExistingSingle<EnabledEventSystems>();
    return systems && !systems->empty() ? systems->front() : nullptr;
}

void EventSystem::SetSelectedGameObject(Ref<GameObject> object) {
    if (m_IsSelecting || object == m_Selected) return;
    m_IsSelecting = true;
    const ScopeExit finish([this] { m_IsSelecting = false; });

    EventData event;
    Events::Send(m_Selected, &DeselectHandler::OnDeselect, event);
    // Changed between the two events, so OnDeselect still sees the old selection and OnSelect the
    // new one.
    m_Selected = object;
    Events::Send(m_Selected, &SelectHandler::OnSelect, event);
}

bool EventSystem::IsPointerOverGameObject() const {
    if (Input::IsMousePresent() && HitsAnything(Input::GetMousePosition())) return true;
    return std::ranges::any_of(Input::GetTouches(), HitsAnything, &Touch::position);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId == kMouseId) return IsPointerOverGameObject();
    const std::vector<Touch>& touches = Input::GetTouches();
    const auto touch = std::ranges::find(touches, pointerId, &Touch::fingerId);
    return touch != touches.end() && HitsAnything(touch->position);
}

void EventSystem::OnEnabled() {
    Single<EnabledEventSystems>().push_back(this);
    // The front system may be one enabled earlier, so this is not necessarily the present one.
    UiProbe::Current = Current().Get();
    m_Step = Engine::On(Phase::Events).Connect([this] { Process(); });
}

void EventSystem::OnDisabled() {
    m_Step.Disconnect();
    std::erase(Single<EnabledEventSystems>(), this);
    UiProbe::Current = Current().Get();
    // The map is emptied first, so nothing that Cancel sets off can change the trackers being
    // walked.
    for (const auto& [id, tracker] : std::exchange(m_Pointers, {})) tracker->Cancel();
}

std::optional<UiProbe::Hit> EventSystem::FirstHitAt(Vector2 point) {
    const std::vector<RaycastResult> hits = RaycastAll(point);
    if (hits.empty()) return std::nullopt;
    return Hit{hits.front().gameObject, hits.front().raycaster->GetName()};
}

Ref<GameObject> EventSystem::SelectedObject() {
    // Brings the selection up to date with this frame's input, even when asked before the Events
    // phase.
    Process();
    return m_Selected;
}

void EventSystem::Process() {
    if (Current() != this || m_ProcessedFrame == Time::GetFrameCount()) return;
    // Marked before any event is sent, so a handler that asks for the selected object does not
    // start processing again.
    m_ProcessedFrame = Time::GetFrameCount();
    ProcessKeys();
    for (const Touch& touch : std::vector(Input::GetTouches())) {
        if (IsActiveAndEnabled()) ProcessTouch(touch);
    }
    if (IsActiveAndEnabled()) ProcessMouse();
}

void EventSystem::ProcessKeys() {
    EventData event;
    Events::Send(m_Selected, &UpdateSelectedHandler::OnUpdateSelected, event);
    // The selected object can keep Return and Escape for itself by using the update event.
    if (event.used) return;
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        Events::Send(m_Selected, &SubmitHandler::OnSubmit, event);
    }
    if (Input::GetKeyDown(KeyCode::Escape)) Events::Send(m_Selected, &CancelHandler::OnCancel, event);
}

void EventSystem::ProcessTouch(const Touch& touch) {
    // This shared pointer keeps the tracker alive if a handler disables the system, which empties
    // the map.
    const std::shared_ptr<PointerTracker> tracker = TrackerOf(touch.isMouse ? kMouseId : touch.fingerId);
    if (touch.phase == TouchPhase::Began) {
        // The end of the earlier press with this id never arrived, so that press is cancelled
        // before a new one starts.
        if (tracker->IsPressed()) tracker->Cancel();
        tracker->MoveTo(touch.position);
        return tracker->Press();
    }
    if (!tracker->IsPressed()) return;  // it began while this system was off
    if (touch.phase == TouchPhase::Canceled) return tracker->Cancel();

    tracker->MoveTo(touch.position);
    if (touch.phase != TouchPhase::Ended) return;
    tracker->Release();
    // A lifted finger is over nothing any more, while the mouse stays where it is and goes on in
    // ProcessMouse.
    if (!touch.isMouse) tracker->Cancel();
}

void EventSystem::ProcessMouse() {
    const std::shared_ptr<PointerTracker> tracker = TrackerOf(kMouseId);
    // While pressed, the mouse is handled as a touch.
    if (tracker->IsPressed()) return;
    if (!Input::IsMousePresent()) return tracker->Cancel();

    const Vector2 notches = Input::GetMouseScrollDelta();
    const bool isScrolling = notches != Vector2();
    // A still mouse is skipped unless it scrolls; then MoveTo runs anyway, so Scroll follows an
    // up-to-date position.
    if (isScrolling || !tracker->IsAt(Input::GetMousePosition())) tracker->MoveTo(Input::GetMousePosition());
    if (isScrolling) tracker->Scroll(notches);
}

std::shared_ptr<PointerTracker> EventSystem::TrackerOf(int pointerId) {
    // A new id gets an empty entry here, which the next line fills.
    std::shared_ptr<PointerTracker>& tracker = m_Pointers[pointerId];
    if (!tracker) tracker = std::make_shared<PointerTracker>(*this, pointerId);
    return tracker;
}

}  // namespace engine
