#pragma once

#include "platform/render/cameras/camera.h"

namespace ShadowUtils {

/// Moves and sizes a camera that is turned like the light, so that it covers the box tightly and orthographically.
void SetLightCamera(const engine::Bounds& bounds, engine::Camera& lightCamera);

}  // namespace ShadowUtils
