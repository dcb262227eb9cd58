#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/math/color.h"

namespace engine {

/// The longest side of a texture, a bitmap or the screen.
inline constexpr int kMaxTextureSize = 8192;

/// Throws unless both sides lie between 1 and `kMaxTextureSize`.
void CheckTextureSize(int width, int height);

/// Whole pixels; (x, y) is the bottom left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    PixelRect Intersection(const PixelRect& other) const;
};

/// A picture in memory. Rows run from the bottom up, as on the screen and in texture coordinates.
class Bitmap {
public:
    Bitmap(int width, int height, Color32 fill = {});

    /// Reads PNG or JPEG. Throws `ContentError` naming `source`.
    static Bitmap Decode(ByteView file, std::string_view source);
    /// Where a decoded picture goes: `width` × `height` pixels, rows from the bottom up.
    using Placement = std::function<std::span<Color32>(int width, int height)>;
    /// Reads PNG or JPEG into the pixels that `place` gives, so that a picture need not be copied from a bitmap.
    static void DecodeInto(ByteView file, std::string_view source, const Placement& place);
    Bytes EncodePng() const;

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    std::span<Color32> Pixels() { return m_Pixels; }
    std::span<const Color32> Pixels() const { return m_Pixels; }
    /// A place outside the picture means the nearest edge.
    Color32& At(int x, int y) { return m_Pixels[IndexOf(x, y)]; }
    Color32 At(int x, int y) const { return m_Pixels[IndexOf(x, y)]; }

    /// Copies `region` of `source` to (x, y), leaving out what lies outside either picture.
    void Paste(const Bitmap& source, PixelRect region, int x, int y);

private:
    static void DecodePng(ByteView file, std::string_view source, const Placement& place);
    static void DecodeJpeg(ByteView file, std::string_view source, const Placement& place);
    std::size_t IndexOf(int x, int y) const;
    void FlipRows();

    int m_Width;
    int m_Height;
    std::vector<Color32> m_Pixels;
};

}  // namespace engine
