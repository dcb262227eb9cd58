#pragma once

#include "platform/base/single.h"

namespace engine {

/// What the player trades for speed; reach it as `Single<QualitySettings>()`. Changes hold from the next draw.
struct QualitySettings {
    int antiAliasing = 0;    // samples a pixel of the screen; below 2 is off
    int textureLimit = 0;    // how often textures with mipmaps are halved
    int shaderDetail = 300;  // SHADER_DETAIL in shaders; below 200 lamps light each vertex, not each pixel
    int graphicsTier = 3;    // 1 to 3; one more light than this reaches an object
    float lodBias = 1;       // below 1 the lit shaders take smaller mipmaps sooner
};

}  // namespace engine
