/*
 * Replays the queued input at the start of each frame and turns it into that frame's touches,
 * buttons, keys and mouse position. BeginFrame first ages what the last frame left, then runs the
 * queue until a change answers false; that one stays in front, so the order holds. The primary
 * finger also drives the mouse position and button 0.
 */
#include "platform/input/input_state.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace engine {

void ButtonStates::BeginFrame() {
    m_WentDown.clear();
    m_WentUp.clear();
}

void ButtonStates::Set(int button, bool isDown) {
    if (isDown && m_Held.insert(button).second) m_WentDown.insert(button);
    if (!isDown && m_Held.erase(button) > 0) m_WentUp.insert(button);
}

void ButtonStates::ReleaseAll() {
    m_WentUp.merge(m_Held);
    // merge leaves behind a button that m_WentUp already holds, as when it was let go and pressed
    // again in this frame, so this clear is needed.
    m_Held.clear();
}

InputState::InputState() : m_Step(Engine::On(Phase::Input).Connect([this] { BeginFrame(); })) {}

void InputState::BeginFrame() {
    m_Devices.Update();
    AgeTouches();
    mouseButtons.BeginFrame();
    keys.BeginFrame();
    keyEvents.clear();
    scrollDelta = {};

    const Vector2 lastMousePosition = mousePosition;
    while (!m_Pending.empty() && m_Pending.front()(*this)) m_Pending.pop_front();
    mouseDelta = mousePosition - lastMousePosition;
}

void InputState::AgeTouches() {
    std::erase_if(touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
}

Touch* InputState::FindTouch(std::int64_t source) {
    const auto found =
        std::ranges::find_if(touches, [&](const Touch& touch) { return m_SourceOfFinger[touch.fingerId] == source; });
    return found == touches.end() ? nullptr : &*found;
}

// A lifted touch keeps its number until AgeTouches drops it. With 0 and 2 in use, the answer is 1.
int InputState::FreeFingerId() const {
    int id = 0;
    while (std::ranges::count(touches, id, &Touch::fingerId) > 0) ++id;
    return id;
}

void InputState::PlaceTouch(Touch& touch, Vector2 position) {
    // Adds up over a frame: moves from x 10 to 12 and on to 15 give a delta of 5.
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    if (touch.fingerId == m_PrimaryFinger) mousePosition = position;
}

bool InputState::BeginTouch(std::int64_t source, Vector2 position) {
    // A new touch waits until the lifted one of the same finger is erased; a second begin for a
    // finger still down is dropped.
    if (const Touch* existing = FindTouch(source)) return !existing->IsLifted();

    const int id = FreeFingerId();
    m_SourceOfFinger[id] = source;
    touches.push_back({.fingerId = id, .position = position, .isMouse = source == kMouseSource});
    if (m_PrimaryFinger == kNoFinger) {
        m_PrimaryFinger = id;
        mousePosition = position;
        mouseButtons.Set(0, true);
    }
    return true;
}

bool InputState::MoveTouch(std::int64_t source, Vector2 position) {
    Touch* touch = FindTouch(source);
    if (!touch || touch->position == position) return true;
    // Both ends of a touch are seen at the very place where they happened.
    if (touch->phase == TouchPhase::Began || touch->IsLifted()) return false;
    touch->phase = TouchPhase::Moved;
    PlaceTouch(*touch, position);
    return true;
}

bool InputState::EndTouch(std::int64_t source, Vector2 position, TouchPhase phase) {
    Touch* touch = FindTouch(source);
    if (!touch || touch->IsLifted()) return true;
    if (touch->phase == TouchPhase::Began) return false;
    touch->phase = phase;
    // Must run while the finger is still the primary one, or the mouse would miss the final
    // position.
    PlaceTouch(*touch, position);
    if (touch->fingerId == m_PrimaryFinger) {
        m_PrimaryFinger = kNoFinger;
        mouseButtons.Set(0, false);
    }
    return true;
}

bool InputState::ReleaseAll() {
    for (const Touch& touch : touches) {
        // A touch that has just begun stops the loop until the next frame. Those already canceled
        // are gone by then, and the keys are let go only after the last touch.
        if (!EndTouch(m_SourceOfFinger[touch.fingerId], touch.position, TouchPhase::Canceled)) return false;
    }
    mouseButtons.ReleaseAll();
    keys.ReleaseAll();
    composition.clear();
    return true;
}

}  // namespace engine
