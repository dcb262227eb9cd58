#pragma once

#include "platform/render/cameras/camera.h"
#include "platform/scene/common.h"

/// Draws the camera's picture into `texture` now, and gives the camera its own target back. None draws nothing.
void RenderInto(const Ref<engine::Camera>& camera, const Ref<engine::RenderTexture>& texture);
