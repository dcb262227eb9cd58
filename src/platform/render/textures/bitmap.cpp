/*
 * Turns PNG and JPEG files into bottom-up rows of four-channel pixels, writes such rows back as
 * PNG, and copies regions between pictures. Decoding first checks the file's opening bytes, its
 * length and any size its header claims, and then goes to libpng or stb_image by format. Both
 * paths check the size again before they ask the caller's placement for pixels, so a placement is
 * asked only for sides within the limit. Both libraries deal in rows from the top down, so each
 * path in or out turns them over.
 */
#include "platform/render/textures/bitmap.h"

#include <png.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <optional>

#include "platform/base/error.h"

namespace engine {
namespace {

constexpr int kChannels = 4;

bool IsPng(ByteView file) {
    return AsText(file).starts_with("\x89PNG");
}

/// The decoder knows more formats, which need not be trusted with downloaded files.
bool IsPngOrJpeg(ByteView file) {
    return IsPng(file) || AsText(file).starts_with("\xFF\xD8");
}

// Takes 64 bits so that the unsigned 32-bit sides of a PNG header arrive as they are, and do not
// turn negative.
bool IsTextureSize(std::int64_t width, std::int64_t height) {
    return width >= 1 && height >= 1 && width <= kMaxTextureSize && height <= kMaxTextureSize;
}

/// The size that a PNG's header claims, which the decoder does not tell when it is past what the decoder takes.
std::optional<std::pair<std::uint32_t, std::uint32_t>> ClaimedPngSize(ByteView file) {
    // The signature, the header chunk's length and type, and then its width and height.
    constexpr std::size_t kTypeAt = 12;
    constexpr std::size_t kWidthAt = 16;
    constexpr std::size_t kHeightAt = 20;
    constexpr std::size_t kSizeEnd = 24;
    // The length is tested first, as the reads below go up to byte 23.
    if (file.size() < kSizeEnd || AsText(file).substr(kTypeAt, 4) != "IHDR") return std::nullopt;
    const auto readWord = [&](std::size_t at) {
        std::uint32_t word = 0;
        // The highest byte comes first: 0, 0, 4, 0 gives 4 x 256 = 1024.
        for (std::size_t i = at; i < at + 4; ++i) word = word << CHAR_BIT | file[i];
        return word;
    };
    return std::pair(readWord(kWidthAt), readWord(kHeightAt));
}

[[noreturn]] void RefuseSize(std::string_view source, std::int64_t width, std::int64_t height) {
    throw ContentError("{0}: a picture of {1} x {2} is too large: its sides may be at most {3}", source, width, height,
                       kMaxTextureSize);
}

}  // namespace

void CheckTextureSize(int width, int height) {
    if (IsTextureSize(width, height)) return;
    throw Error("a picture cannot be {0} x {1}: its sides run from 1 to {2}", width, height, kMaxTextureSize);
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const auto overlap = [](std::int64_t start, std::int64_t length, std::int64_t otherStart,
                            std::int64_t otherLength) {
        // In 64 bits the sums cannot overflow. A start of 2 with length 5 against a start of 4
        // with length 10 ends at 7, which leaves 3. Spans that do not meet come out negative and
        // are raised to 0.
        const std::int64_t end = std::min(start + length, otherStart + otherLength);
        return static_cast<int>(std::max<std::int64_t>(0, end - std::max(start, otherStart)));
    };
    return {std::max(x, other.x), std::max(y, other.y), overlap(x, width, other.x, other.width),
            overlap(y, height, other.y, other.height)};
}

Bitmap::Bitmap(int width, int height, Color32 fill) : m_Width(width), m_Height(height) {
    // Must come before the allocation, which would turn a negative side into a huge count.
    CheckTextureSize(width, height);
    m_Pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::Decode(ByteView file, std::string_view source) {
    std::optional<Bitmap> bitmap;
    // The bitmap can be made only once the decoder knows the size, so the placement makes it and
    // hands out its pixels. A decode that returns without throwing has called the placement, so
    // the bitmap is there to be moved out.
    DecodeInto(file, source, [&](int width, int height) { return bitmap.emplace(width, height).Pixels(); });
    return std::move(*bitmap);
}

void Bitmap::DecodeInto(ByteView file, std::string_view source, const Placement& place) {
    // The JPEG decoder takes the length as an int, so a longer file must stop here, before the
    // cast.
    if (!IsPngOrJpeg(file) || file.size() > INT_MAX) throw ContentError("{0}: not a PNG or JPEG picture", source);
    if (const auto claimed = ClaimedPngSize(file); claimed && !IsTextureSize(claimed->first, claimed->second))
        RefuseSize(source, claimed->first, claimed->second);
    if (IsPng(file)) {
        DecodePng(file, source, place);
    } else {
        DecodeJpeg(file, source, place);
    }
}

void Bitmap::DecodePng(ByteView file, std::string_view source, const Placement& place) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Frees the decoder's state on each way out, the throws included.
    const std::unique_ptr<png_image, void (*)(png_image*)> reading(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        throw ContentError("{0}: the picture is damaged", source);
    }
    if (!IsTextureSize(image.width, image.height)) RefuseSize(source, image.width, image.height);
    // Set after the header is read, which fills in the file's own format. The row stride below
    // depends on it too.
    image.format = PNG_FORMAT_RGBA;
    // Sixteen bits a channel are taken as the eight bits of the same colour, not as light that is linear.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;

    // Straight into place, bottom row first, so that the picture is held once decoded.
    const std::span<Color32> pixels = place(static_cast<int>(image.width), static_cast<int>(image.height));
    // A negative stride makes libpng put the top row last in the buffer. For a width of 100 it is
    // -400.
    const auto bottomUp = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    // A failure here may leave the placed pixels partly written, unlike with JPEG, where the
    // placement is asked only after decoding has succeeded.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), bottomUp, nullptr)) {
        throw ContentError("{0}: the picture is damaged", source);
    }
}

void Bitmap::DecodeJpeg(ByteView file, std::string_view source, const Placement& place) {
    const int length = static_cast<int>(file.size());
    int width = 0;
    int height = 0;
    // A failure for another reason goes on to the full decode, which then reports the damage.
    if (!stbi_info_from_memory(file.data(), length, &width, &height, nullptr)) {
        // The decoder's own word for a size that it will not take.
        if (std::string_view(stbi_failure_reason()) == "too large") {
            throw ContentError("{0}: the picture is too large: its sides may be at most {1}", source, kMaxTextureSize);
        }
    } else if (!IsTextureSize(width, height)) {
        RefuseSize(source, width, height);
    }

    // Asking for four channels fills in an opaque alpha, so that each pixel can be read as a
    // Color32 below.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(file.data(), length, &width, &height, nullptr, kChannels), stbi_image_free);
    if (!decoded) throw ContentError("{0}: the picture is damaged", source);

    // The decoder's rows run from the top down.
    const std::span<Color32> pixels = place(width, height);
    const auto* topDown = reinterpret_cast<const Color32*>(decoded.get());
    for (int row = 0; row < height; ++row) {
        // With a height of 3, row 0 takes decoded row 2, row 1 stays in the middle and row 2 takes
        // row 0.
        const std::size_t from = static_cast<std::size_t>(height - 1 - row) * width;
        std::copy_n(topDown + from, width, pixels.data() + static_cast<std::size_t>(row) * width);
    }
}

Bytes Bitmap::EncodePng() const {
    // Works on a copy, since the encoder wants the top row first and this picture must not change.
    Bitmap topDown = *this;
    topDown.FlipRows();
    Bytes file;
    // The encoder may hand over the file in several pieces, so each is added at the end.
    const auto append = [](void* bytes, void* data, int size) {
        std::copy_n(static_cast<const std::uint8_t*>(data), size, std::back_inserter(*static_cast<Bytes*>(bytes)));
    };
    if (!stbi_write_png_to_func(append, &file, m_Width, m_Height, kChannels, topDown.m_Pixels.data(), 0)) {
        throw Error("a picture of {0} x {1} could not be encoded", m_Width, m_Height);
    }
    return file;
}

void Bitmap::Paste(const Bitmap& source, PixelRect region, int x, int y) {
    // Clips against this picture only; the source's edges are tested for each pixel below. Pasting
    // a region 8 wide from x = 10 to x = -3 leaves a target 5 wide at 0 and a shift of 13, so
    // column 0 reads source column 13.
    const PixelRect target = PixelRect{x, y, region.width, region.height}.Intersection({0, 0, m_Width, m_Height});
    const std::int64_t shiftX = static_cast<std::int64_t>(region.x) - x;
    const std::int64_t shiftY = static_cast<std::int64_t>(region.y) - y;
    for (int row = 0; row < target.height; ++row) {
        for (int column = 0; column < target.width; ++column) {
            const std::int64_t fromX = target.x + column + shiftX;
            const std::int64_t fromY = target.y + row + shiftY;
            // The pixel here keeps its old colour where the source has none.
            if (fromX < 0 || fromY < 0 || fromX >= source.m_Width || fromY >= source.m_Height) continue;
            At(target.x + column, target.y + row) = source.m_Pixels[fromY * source.m_Width + fromX];
        }
    }
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    return static_cast<std::size_t>(std::clamp(y, 0, m_Height - 1)) * m_Width + std::clamp(x, 0, m_Width - 1);
}

void Bitmap::FlipRows() {
    // Going only halfway swaps each pair once; the middle row of an odd height stays where it is.
    for (int y = 0; y < m_Height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + m_Width, &At(0, m_Height - 1 - y));
}

}  // namespace engine
