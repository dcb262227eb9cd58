/*
 * Draws single glyphs through FreeType and merges images. Outlines are rendered at the wanted
 * size, with bold and italic applied to the shape first; coloured pictures come in a fixed size
 * and are averaged to the wanted one. Both turn FreeType's rows, which run from the top, into rows
 * from the bottom, and give the image's corner relative to the pen, which lets the merge align
 * them.
 */
#include "platform/text/fonts/glyph_drawing.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <climits>

#include "platform/base/math/mathf.h"

namespace engine {
namespace {

// In 16.16 fixed point, 0x10000 is 1 and 0x3600 about 0.21. A point 20 pixels above the baseline
// moves some 4.2 pixels to the right, and the baseline itself stays.
constexpr FT_Matrix kItalicShear{0x10000, 0x3600, 0, 0x10000};
// White even where it is transparent, so that filtering does not darken the edges of glyphs.
constexpr Color32 kBlank(255, 255, 255, 0);

GlyphImage BlankImage(int left, int bottom, int width, int height) {
    return {left, bottom, width, height, std::vector(static_cast<size_t>(width) * height, kBlank)};
}

const unsigned char* RowFromBottom(const FT_Bitmap& bitmap, int y) {
    // With 10 rows, y = 0 reads row 9 of the bitmap, its lowest.
    return bitmap.buffer + (static_cast<int>(bitmap.rows) - 1 - y) * bitmap.pitch;
}

/// The mean of the picture's pixels under pixel (x, y) of `image`. The picture is premultiplied BGRA.
Color32 MeanUnder(const FT_Bitmap& picture, const GlyphImage& image, int x, int y) {
    // The source pixels from left up to but without right fall under column x. From 136 columns to
    // 20, x = 1 covers 6 to 12. The maximum keeps at least one column when the picture is
    // enlarged.
    const int left = x * picture.width / image.width;
    const int right = std::max<int>(left + 1, (x + 1) * picture.width / image.width);
    const int bottom = y * picture.rows / image.height;
    const int top = std::max<int>(bottom + 1, (y + 1) * picture.rows / image.height);
    Color sum;
    for (int row = bottom; row < top; ++row) {
        for (int column = left; column < right; ++column) {
            const unsigned char* bgra = RowFromBottom(picture, row) + column * 4;
            sum = sum + Color32(bgra[2], bgra[1], bgra[0], bgra[3]).ToColor();
        }
    }
    // Nothing but clear pixels: the division below would be by zero.
    if (sum.a == 0) return kBlank;
    // Premultiplied colours can be summed as they are, and dividing by the summed alpha makes them
    // straight again. One opaque red pixel and one clear one give full red at half alpha.
    return Color32((sum * (1 / sum.a)).WithAlpha(sum.a / ((right - left) * (top - bottom))));
}

}  // namespace

GlyphImage DrawOutlineGlyph(FT_Face face, std::uint32_t glyph, const GlyphStyle& style) {
    if (FT_Set_Pixel_Sizes(face, 0, style.pixelSize) != 0) return {};
    // No hinting: it would move marks off their letters, and its set-up is slow for large faces.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_GlyphSlot slot = face->glyph;
    // Strengths are in 64ths of a pixel: at 20 pixels, 60 across and 20 upwards. The width must
    // match what FontFace::Shape adds to the advance.
    if (style.isBold) FT_Outline_EmboldenXY(&slot->outline, BoldGrowth(style.pixelSize), style.pixelSize);
    if (style.isItalic) FT_Outline_Transform(&slot->outline, &kItalicShear);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    const int height = static_cast<int>(bitmap.rows);
    // bitmap_top is the height of the top edge over the baseline: with 15 and 18 rows, the bottom
    // lies at -3.
    GlyphImage image = BlankImage(slot->bitmap_left, slot->bitmap_top - height, bitmap.width, height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) image.pixels[y * image.width + x].a = RowFromBottom(bitmap, y)[x];
    }
    return image;
}

GlyphImage DrawPictureGlyph(FT_Face face, std::uint32_t glyph, int pixelSize) {
    // Takes the first size the face holds, whatever pixelSize is; the scale below makes up for it.
    if (FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return {};
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& picture = slot->bitmap;
    if (picture.pixel_mode != FT_PIXEL_MODE_BGRA || picture.width == 0 || picture.rows == 0) return {};

    // For a stored size of 100 and a pixelSize of 25, a picture 120 pixels wide becomes 30.
    const float scale = static_cast<float>(pixelSize) / std::max<int>(face->size->metrics.y_ppem, 1);
    const auto scaled = [scale](int length) { return Mathf::RoundToInt(length * scale); };
    const int height = scaled(picture.rows);
    GlyphImage image =
        BlankImage(scaled(slot->bitmap_left), scaled(slot->bitmap_top) - height, scaled(picture.width), height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) image.pixels[y * image.width + x] = MeanUnder(picture, image, x, y);
    }
    return image;
}

GlyphImage MergeGlyphImages(std::span<const GlyphImage> images) {
    // Without an image the limits below would keep their starting values, and their difference
    // would overflow.
    if (images.empty()) return {};
    int left = INT_MAX;
    int bottom = INT_MAX;
    int right = INT_MIN;
    int top = INT_MIN;
    for (const GlyphImage& image : images) {
        left = std::min(left, image.left);
        bottom = std::min(bottom, image.bottom);
        right = std::max(right, image.left + image.width);
        top = std::max(top, image.bottom + image.height);
    }

    GlyphImage merged = BlankImage(left, bottom, right - left, top - bottom);
    for (const GlyphImage& image : images) {
        for (int y = 0; y < image.height; ++y) {
            Color32* target = &merged.pixels[(image.bottom - bottom + y) * merged.width + image.left - left];
            for (int x = 0; x < image.width; ++x) {
                const Color32 pixel = image.pixels[y * image.width + x];
                // Where images overlap, the pixel with more alpha replaces the other whole; at
                // equal alpha the earlier image stays. Nothing is added up, so overlapping edges
                // do not grow heavier.
                if (pixel.a > target[x].a) target[x] = pixel;
            }
        }
    }
    return merged;
}

}  // namespace engine
