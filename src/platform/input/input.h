#pragma once

#include <string>
#include <vector>

#include "platform/base/math/vector3.h"
#include "platform/input/keys.h"
#include "platform/input/touch.h"

/// What the player is doing. The readings change only as a frame begins. Positions are screen pixels from the bottom
/// left. The mouse's left button acts as a finger, and the first finger as the mouse and its left button.
namespace engine::Input {

/// In the order they began.
const std::vector<Touch>& GetTouches();
int GetTouchCount();
Touch GetTouch(int index);

/// Whether a real mouse is over the window, so that its position means something while no button is held.
bool IsMousePresent();
Vector2 GetMousePosition();
/// Notches in this frame; positive is up and to the right.
Vector2 GetMouseScrollDelta();

/// Buttons: 0 left, 1 right, 2 middle. "Down" and "Up" hold only in the frame of the change.
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);

/// A virtual axis of that name, else the device's: "Horizontal" and "Vertical" (arrows and WASD, silent during text
/// entry), "Mouse X", "Mouse Y" and "Mouse ScrollWheel". Any other name reads 0.
float GetAxis(std::string_view name);
/// Publishes an axis, as an on-screen joystick does.
void SetVirtualAxis(std::string_view name, float value);
void RemoveVirtualAxis(std::string_view name);

/// In multiples of gravity; zero without a sensor.
Vector3 GetAcceleration();

/// Takes the next of this frame's keyboard events; false when there is none left.
bool PopKeyEvent(KeyEvent& event);
/// What the input method is composing and has not yet committed.
const std::string& GetCompositionString();

}  // namespace engine::Input
