#pragma once

#include "platform/base/signal.h"
#include "platform/render/materials/material.h"
#include "platform/render/textures/render_texture.h"

/// Drawing outside the cameras, and reading pictures back. Each of these makes the graphics context if need be.
namespace engine::Graphics {

/// With a window every frame is drawn. Headless, frames are drawn only for `Capture`, unless this is on.
void SetDrawsEveryFrame(bool drawsEveryFrame);
/// Fires before cameras draw, also on demand: the time to bring geometry up to date.
Signal<>& BeforeDrawing();

/// The screen, or `target`, as the scene stands now: draws all cameras and the overlay if they have a part in it.
Bitmap Capture(Ref<RenderTexture> target = {});

void Clear(Ref<RenderTexture> target, Color color);
/// Fills `target` with one pass of `material`, whose "_MainTex" is `source`; without a material, with a plain copy.
void Blit(Ref<Texture> source, Ref<RenderTexture> target, Ref<Material> material = {}, int pass = 0);
/// As `Blit`, from the texture coordinates `sourceUV` into `pixels` of the target, counted from its bottom left.
void DrawTexture(Ref<Texture> source, Rect sourceUV, Ref<RenderTexture> target, Rect pixels,
                 Ref<Material> material = {}, int pass = 0);

std::string DeviceName();

}  // namespace engine::Graphics
