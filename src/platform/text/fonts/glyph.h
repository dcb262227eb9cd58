#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "platform/base/math/color.h"

namespace engine {

class FontFace;

/// The face and the manner in which glyphs are drawn.
struct GlyphStyle {
    FontFace* face = nullptr;
    int pixelSize = 0;
    bool isBold = false;
    bool isItalic = false;

    bool operator==(const GlyphStyle&) const = default;
};

/// A glyph of a face, moved from the pen by whole pixels, y up.
struct PlacedGlyph {
    std::uint32_t id = 0;
    int x = 0;
    int y = 0;
};

/// A glyph as shaping yields it.
struct ShapedGlyph {
    PlacedGlyph placed;
    int advance = 0;
    int cluster = 0;  // the first unit of the characters it comes from
};

/// A drawn glyph: white with its coverage as alpha, or in colours of its own. Rows run from the bottom.
struct GlyphImage {
    int left = 0;  // of the image, from the pen
    int bottom = 0;
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

}  // namespace engine
