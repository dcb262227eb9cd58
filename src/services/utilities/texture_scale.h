#pragma once

#include "platform/render/textures/texture2d.h"

/// Resizes a readable texture in place, sharing the rows among the processors. A size below 1 is refused.
class TextureScale {
public:
    static void Point(engine::Texture2D& texture, int newWidth, int newHeight);
    static void Bilinear(engine::Texture2D& texture, int newWidth, int newHeight);
};
