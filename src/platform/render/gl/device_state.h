#pragma once

#include <optional>

#include "platform/render/materials/render_state.h"
#include "platform/render/textures/bitmap.h"

// The fixed stages of the device. Each call sets all that it depends on, so nothing is ever restored.
namespace engine::gl {

/// A mirrored object's triangles run the other way round.
void ApplyState(const RenderState& state, bool isMirrored);
/// None lifts the limit.
void SetScissor(const std::optional<PixelRect>& pixels);
/// Clears depth and stencil within `pixels` of the bound target, and the colour too when one is given.
void Clear(const PixelRect& pixels, const std::optional<Color>& color);

}  // namespace engine::gl
