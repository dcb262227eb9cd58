#pragma once

#include "platform/input/gestures/recognizers.h"
#include "platform/physics/physics.h"
#include "platform/render/cameras/camera.h"
#include "platform/scene/common.h"

/// The steps that the scene controllers share between a finger and the objects under it.
namespace SceneTaps {

/// How far a tap's ray goes.
inline constexpr float kReach = 1000;

/// False within the debounce of an earlier click; otherwise this tap starts it anew.
bool PassDebounce();
/// Whether a tap is the scene's. One that began over the UI is, in the lower left `penetrateArea` (in fractions of the
/// screen), where the joystick lies, unless a control is under it.
bool ReachesScene(const engine::GestureRecognizerBase& tap, Vector2 penetrateArea);
/// Every collider under a screen point, on all layers, nearest first.
std::vector<engine::RaycastHit> HitsAt(const engine::Camera& camera, Vector2 screenPoint);
/// Fills `cache` with the scene's camera on first need. None while there is no camera.
Ref<engine::Camera> FindCamera(Ref<engine::Camera>& cache);

}  // namespace SceneTaps
