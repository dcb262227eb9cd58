/*
 * Turns reports of input into changes queued on the shared InputState instead of applying them at
 * once. A change is a function that gets the state and returns whether it was applied; false means
 * that it has to wait. Changes run later, so they hold copies of their arguments.
 */
#include "platform/input/input_feed.h"

#include "platform/base/single.h"
#include "platform/base/utf16.h"
#include "platform/input/input_state.h"

namespace engine::InputFeed {
namespace {

void Enqueue(InputState::Change change) {
    Single<InputState>().Enqueue(std::move(change));
}

/// For a change that never has to wait.
void EnqueueSimple(std::function<void(InputState&)> apply) {
    // Supplies the answer true, so that the simple changes need not return anything.
    Enqueue([apply = std::move(apply)](InputState& state) {
        apply(state);
        return true;
    });
}

// Gives characters only to the keys for line break and tab. Other key events carry 0, as typed
// characters come through Text.
char16_t CharacterOf(KeyCode key) {
    if (key == KeyCode::Return || key == KeyCode::KeypadEnter) return u'\n';
    return key == KeyCode::Tab ? u'\t' : 0;
}

}  // namespace

void FingerDown(Vector2 position, std::int64_t finger) {
    Enqueue([=](InputState& state) { return state.BeginTouch(finger, position); });
}

void FingerMove(Vector2 position, std::int64_t finger) {
    Enqueue([=](InputState& state) { return state.MoveTouch(finger, position); });
}

void FingerUp(Vector2 position, std::int64_t finger) {
    Enqueue([=](InputState& state) { return state.EndTouch(finger, position, TouchPhase::Ended); });
}

void MouseMove(Vector2 position) {
    Enqueue([=](InputState& state) {
        // Asked first, so that a move which has to wait leaves the position and the presence of
        // the mouse untouched.
        if (!state.MoveTouch(InputState::kMouseSource, position)) return false;
        state.mousePosition = position;
        state.isMousePresent = true;
        return true;
    });
}

void MouseButton(int button, bool isDown) {
    Enqueue([=](InputState& state) {
        // Only the left button acts as a finger; the others are recorded directly and never wait.
        if (button != 0) {
            state.mouseButtons.Set(button, isDown);
            return true;
        }
        // The position is read when the change is applied, not when the button was reported.
        return isDown ? state.BeginTouch(InputState::kMouseSource, state.mousePosition)
                      : state.EndTouch(InputState::kMouseSource, state.mousePosition, TouchPhase::Ended);
    });
}

void MouseWheel(Vector2 notches) {
    // Adds up, so two reports of one notch make two.
    EnqueueSimple([=](InputState& state) { state.scrollDelta += notches; });
}

void MouseLeave() {
    EnqueueSimple([](InputState& state) { state.isMousePresent = false; });
}

void KeyDown(KeyCode key, KeyModifiers modifiers) {
    // The held state and the event change together, so a reader of either sees the same press.
    EnqueueSimple([=](InputState& state) {
        state.keys.Set(static_cast<int>(key), true);
        state.keyEvents.push_back({KeyEventType::KeyDown, key, CharacterOf(key), modifiers});
    });
}

void KeyUp(KeyCode key, KeyModifiers modifiers) {
    EnqueueSimple([=](InputState& state) {
        state.keys.Set(static_cast<int>(key), false);
        state.keyEvents.push_back({KeyEventType::KeyUp, key, 0, modifiers});
    });
}

// Queues two separate changes, the press before the release.
void PressAndRelease(KeyCode key, KeyModifiers modifiers) {
    KeyDown(key, modifiers);
    KeyUp(key, modifiers);
}

void Text(std::string_view text) {
    // Converted now, because the view may be gone when the change runs.
    EnqueueSimple([units = ToUtf16(text)](InputState& state) {
        // Committed text replaces what was being composed.
        state.composition.clear();
        // One event per UTF-16 unit: a character beyond U+FFFF arrives as two events, high
        // surrogate first, and the reader has to join them.
        for (const char16_t unit : units) state.keyEvents.push_back({.character = unit});
    });
}

void Composition(std::string_view text) {
    // Owns a copy of the text for the same reason as in Text.
    EnqueueSimple([composition = std::string(text)](InputState& state) {
        state.composition = composition;
        // An empty event tells the field being edited that there is something new to show.
        state.keyEvents.emplace_back();
    });
}

void Command(std::string_view name) {
    const KeyEvent event{.type = KeyEventType::Command, .commandName = std::string(name)};
    EnqueueSimple([event](InputState& state) { state.keyEvents.push_back(event); });
}

void Acceleration(Vector3 gravities) {
    EnqueueSimple([=](InputState& state) { state.acceleration = gravities; });
}

void ReleaseAll() {
    // The member function is itself the change, so its own result tells whether it has to wait.
    Enqueue(&InputState::ReleaseAll);
}

}  // namespace engine::InputFeed
