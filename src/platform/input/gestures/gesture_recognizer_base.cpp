/*
 * Turns each frame's touches into the hooks that derived recognisers override. Process first
 * follows the fingers it already has, through OnMoved and then OnHeld or OnEnded, and after that
 * takes up new ones, the first of which leads to OnBegan. Listeners run inside these hooks and may
 * remove the recogniser, which empties m_Fingers and clears m_IsRegistered, so both are checked
 * again afterwards.
 */
#include "platform/input/gestures/gesture_recognizer_base.h"

#include "platform/base/single.h"
#include "platform/input/gestures/ui_probe.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"

namespace engine {

std::vector<std::string> GestureRecognizerBase::excludeUIModuleList;

namespace {

constexpr float kCentimetresPerInch = 2.54F;
const ClassState kRecognizerState(GestureRecognizerBase::excludeUIModuleList);

bool IsExcluded(const std::string& moduleName) {
    return std::ranges::count(GestureRecognizerBase::excludeUIModuleList, moduleName) > 0;
}

}  // namespace

void GestureRecognizerBase::AddExcludeUIModuleList(const std::string& moduleName) {
    if (!IsExcluded(moduleName)) excludeUIModuleList.push_back(moduleName);
}

void GestureRecognizerBase::Recognize() {
    if (!m_IsRegistered) return;
    // Set before the event, so that a listener's removal, which clears the flag, has the last
    // word.
    m_IsRecognized = true;
    Recognized.Fire();
}

void GestureRecognizerBase::CompleteIfRecognized() {
    // Clears the flag before firing, so one recognition cannot complete twice.
    if (std::exchange(m_IsRecognized, false)) Completed.Fire();
}

float GestureRecognizerBase::GetSecondsDown() const {
    return static_cast<float>(Time::GetPreciseUnscaledTime() - m_StartTime);
}

float GestureRecognizerBase::GetTravelCm() const {
    // Pixels over dots per inch give inches: 100 pixels at 254 dpi are 1 cm.
    return m_Travel / Screen::GetDpi() * kCentimetresPerInch;
}

void GestureRecognizerBase::Process(std::span<const Touch> touches) {
    // Must come before tracking: an old gesture then ends before a new one starts in the same
    // frame, and a new finger is not also reported as held.
    Follow(touches);
    for (const Touch& touch : touches) {
        const bool isInside = !boundary || boundary->Contains(touch.position);
        if (touch.phase == TouchPhase::Began && isInside && m_IsRegistered) Track(touch, touches);
    }
}

void GestureRecognizerBase::Track(const Touch& touch, std::span<const Touch> touches) {
    TestUi(touches);
    const bool isFirst = m_Fingers.empty();
    // Clears what the last gesture left behind; it has to precede push_back, since it empties the
    // finger list.
    if (isFirst) Reset();
    m_Fingers.push_back(touch.fingerId);
    m_MostFingers = std::max(m_MostFingers, GetFingerCount());
    if (!isFirst) return;

    m_StartLocation = touch.position;
    m_Location = touch.position;
    m_StartTime = Time::GetPreciseUnscaledTime();
    OnBegan();
}

void GestureRecognizerBase::Follow(std::span<const Touch> touches) {
    if (m_Fingers.empty()) return;
    std::vector<Touch> own;
    std::ranges::copy_if(touches, std::back_inserter(own),
                         [&](const Touch& touch) { return std::ranges::count(m_Fingers, touch.fingerId) > 0; });

    Vector2 location;
    Vector2 delta;
    for (const Touch& touch : own) {
        // With no touches of its own the loop does not run, so there is no division by zero.
        location += touch.position / own.size();
        delta += touch.deltaPosition / own.size();
    }
    if (!own.empty()) m_Location = location;
    m_Offset += delta;
    // Keeps the maximum, so a finger that goes 30 pixels out and back has still travelled 30.
    m_Travel = std::max(m_Travel, m_Offset.Magnitude());
    // m_Fingers is not yet updated, so fingers that lift in this frame still count in OnMoved.
    if (delta != Vector2() || MoveIsCheckStationary) OnMoved(delta);
    if (m_Fingers.empty()) return;  // a listener has removed the recogniser

    m_Fingers.clear();
    for (const Touch& touch : own) {
        if (!touch.IsLifted()) m_Fingers.push_back(touch.fingerId);
    }
    if (m_Fingers.empty()) {
        // Cancelled unless at least one finger ended normally in this frame. No touches at all, as
        // when the dispatcher is switched off, also counts as cancelled.
        OnEnded(std::ranges::count(own, TouchPhase::Ended, &Touch::phase) == 0);
    } else {
        OnHeld();
    }
}

void GestureRecognizerBase::TestUi(std::span<const Touch> touches) {
    if (!UiProbe::Current) return;
    isOnUI_Obj = nullptr;
    isOnUI = std::ranges::any_of(
        touches, [](const Touch& touch) { return UiProbe::Current->FirstHitAt(touch.position).has_value(); });
    if (!isOnUI) return;

    // The corner is where the joystick's panel lies: taps pass through it unless another panel covers it.
    const auto atCorner = UiProbe::Current->FirstHitAt(Vector2::Zero());
    isOnUI_Obj = UiProbe::Current->SelectedObject();
    if (!isOnUI_Obj && atCorner && !IsExcluded(atCorner->raycasterName)) isOnUI_Obj = atCorner->object;
}

// Leaves isOnUI and isOnUI_Obj alone, because Track calls TestUi before this.
void GestureRecognizerBase::Reset() {
    m_Fingers.clear();
    m_Offset = {};
    m_Travel = 0;
    m_MostFingers = 0;
    m_IsRecognized = false;
}

}  // namespace engine
