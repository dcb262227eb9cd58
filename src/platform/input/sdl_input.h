#pragma once

#include "platform/base/math/vector2.h"

union SDL_Event;

namespace engine {

/// Passes one of the window's events on to `InputFeed`. `screenSize` is the size that is drawn at, which may differ
/// from the window's.
void FeedSdlEvent(const SDL_Event& event, Vector2 screenSize);

/// Opens the device's accelerometer, when it has one; its readings then arrive as events.
void OpenAccelerometer();

}  // namespace engine
