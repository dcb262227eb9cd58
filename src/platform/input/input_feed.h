#pragma once

#include <cstdint>

#include "platform/base/math/vector3.h"
#include "platform/input/keys.h"

/// The way into `Input`, for the window and for tests alike. What is fed shows when the next frame begins, in order;
/// the two ends of a touch fed together are spread over two frames.
namespace engine::InputFeed {

/// `finger` is any number that tells the fingers apart.
void FingerDown(Vector2 position, std::int64_t finger = 0);
void FingerMove(Vector2 position, std::int64_t finger = 0);
void FingerUp(Vector2 position, std::int64_t finger = 0);

void MouseMove(Vector2 position);
void MouseButton(int button, bool isDown);
void MouseWheel(Vector2 notches);
void MouseLeave();

/// Feeding it again for a held key is a repeat.
void KeyDown(KeyCode key, KeyModifiers modifiers = {});
void KeyUp(KeyCode key, KeyModifiers modifiers = {});
void PressAndRelease(KeyCode key, KeyModifiers modifiers = {});
/// Typed or committed text. It ends a composition.
void Text(std::string_view text);
void Composition(std::string_view text);
/// An editing command such as `KeyEvent::kSelectAll`.
void Command(std::string_view name);

void Acceleration(Vector3 gravities);

/// Cancels every touch and lets go of every key and button, as when the window loses the focus.
void ReleaseAll();

}  // namespace engine::InputFeed
