#pragma once

#include "platform/base/math.h"

namespace engine {

/// Shows a thin line in the world to the cameras that see the default layer: in this frame, and then for `duration`
/// seconds of game time.
void DrawDebugLine(Vector3 from, Vector3 to, Color color = Color::White(), float duration = 0);

}  // namespace engine
