#pragma once

#include <span>

#include "platform/text/fonts/glyph.h"

struct FT_FaceRec_;

// Turns glyphs into pixels. A glyph that cannot be drawn gives an empty image.
namespace engine {

/// How much wider a bold glyph is, in 64ths of a pixel.
constexpr int BoldGrowth(int pixelSize) {
    return pixelSize * 3;
}

GlyphImage DrawOutlineGlyph(FT_FaceRec_* face, std::uint32_t glyph, const GlyphStyle& style);
/// For faces that hold each glyph as a coloured picture of one size.
GlyphImage DrawPictureGlyph(FT_FaceRec_* face, std::uint32_t glyph, int pixelSize);

/// One image that shows them all, each in its place.
GlyphImage MergeGlyphImages(std::span<const GlyphImage> images);

}  // namespace engine
