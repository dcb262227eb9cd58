/*
 * Answers queries about touches, mouse, keys, axes and motion from one shared InputState. Besides
 * these reads, SetVirtualAxis and RemoveVirtualAxis change the axes that GetAxis looks up first,
 * and PopKeyEvent uses up the queued keyboard events.
 */
#include "platform/input/input.h"

#include "platform/base/error.h"
#include "platform/base/single.h"
#include "platform/input/input_state.h"
#include "platform/input/text_entry.h"

namespace engine::Input {
namespace {

constexpr float kAxisPerPixel = 0.1F;
constexpr float kAxisPerNotch = 0.1F;

InputState& State() {
    return Single<InputState>();
}

// Gives 1 or 0 for one direction; GetAxis subtracts the opposite one, so holding both arrows gives
// 0.
float Push(KeyCode arrow, KeyCode letter) {
    return !TextEntry::IsActive() && (GetKey(arrow) || GetKey(letter)) ? 1 : 0;
}

}  // namespace

// Refers to the live list, so a caller that runs other code while walking it should take a copy.
const std::vector<Touch>& GetTouches() {
    return State().touches;
}

int GetTouchCount() {
    return static_cast<int>(State().touches.size());
}

Touch GetTouch(int index) {
    // operator[] does not check its index, so negative and too large ones are stopped here.
    if (index < 0 || index >= GetTouchCount()) throw Error("no touch {0}: there are {1}", index, GetTouchCount());
    return State().touches[index];
}

bool IsMousePresent() {
    return State().isMousePresent;
}

Vector2 GetMousePosition() {
    return State().mousePosition;
}

Vector2 GetMouseScrollDelta() {
    return State().scrollDelta;
}

bool GetMouseButton(int button) {
    return State().mouseButtons.IsHeld(button);
}

bool GetMouseButtonDown(int button) {
    return State().mouseButtons.WentDown(button);
}

bool GetMouseButtonUp(int button) {
    return State().mouseButtons.WentUp(button);
}

bool GetKey(KeyCode key) {
    return State().keys.IsHeld(static_cast<int>(key));
}

bool GetKeyDown(KeyCode key) {
    return State().keys.WentDown(static_cast<int>(key));
}

bool GetKeyUp(KeyCode key) {
    return State().keys.WentUp(static_cast<int>(key));
}

float GetAxis(std::string_view name) {
    const InputState& state = State();
    // A published axis hides the device's even while its value is 0: a resting joystick named
    // "Horizontal" silences the arrow keys until RemoveVirtualAxis is called.
    if (const auto found = state.virtualAxes.find(name); found != state.virtualAxes.end()) return found->second;
    if (name == "Horizontal") return Push(KeyCode::RightArrow, KeyCode::D) - Push(KeyCode::LeftArrow, KeyCode::A);
    if (name == "Vertical") return Push(KeyCode::UpArrow, KeyCode::W) - Push(KeyCode::DownArrow, KeyCode::S);
    // Scaled from pixels: a move of 10 pixels reads as 1.
    if (name == "Mouse X") return state.mouseDelta.x * kAxisPerPixel;
    if (name == "Mouse Y") return state.mouseDelta.y * kAxisPerPixel;
    if (name == "Mouse ScrollWheel") return state.scrollDelta.y * kAxisPerNotch;
    return 0;
}

void SetVirtualAxis(std::string_view name, float value) {
    State().virtualAxes[std::string(name)] = value;
}

// Hands a built-in name back to the device; a name that was not published changes nothing.
void RemoveVirtualAxis(std::string_view name) {
    State().virtualAxes.erase(std::string(name));
}

Vector3 GetAcceleration() {
    return State().acceleration;
}

bool PopKeyEvent(KeyEvent& event) {
    auto& events = State().keyEvents;
    // The caller's event is left as it was when the queue is empty.
    if (events.empty()) return false;
    // Events are taken out for good, so two readers in one frame would each see only part of them.
    event = std::move(events.front());
    events.pop_front();
    return true;
}

const std::string& GetCompositionString() {
    return State().composition;
}

}  // namespace engine::Input
