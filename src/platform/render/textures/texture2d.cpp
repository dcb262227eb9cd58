/*
 * Keeps a texture's pixels in memory and copies them to the device lazily. Methods that change
 * pixels or mipmaps clear `m_IsUploaded`, directly or through `Resize`, and the next `Bind`
 * uploads the whole texture again. `Read` and `Write` translate between `Color32` and the stored
 * bytes, which are one a pixel for `Alpha8` and four for both other formats. Whole pictures pass
 * through `Bitmap`, while `Decode` lets the decoder write into the pixel buffer itself.
 */
#include "platform/render/textures/texture2d.h"

#include <GLES3/gl3.h>

#include <bit>

#include "platform/base/error.h"
#include "platform/base/single.h"
#include "platform/render/graphics.h"
#include "platform/render/quality_settings.h"

namespace engine {
namespace {

constexpr std::uint8_t kFull = 255;

// These references keep the shared textures from being swept by `UnloadUnusedAssets`.
struct PlainTextures {
    Ref<Texture2D> white;
    Ref<Texture2D> black;
};

Ref<Texture2D> KeepPlain(Ref<Texture2D>& kept, std::string name, Color32 color) {
    if (!kept) {
        kept = Texture2D::Create(Bitmap(1, 1, color));
        kept->SetName(std::move(name));
    }
    return kept;
}

}  // namespace

EnumNames NamesOf(TextureFormat) {
    return {{"Alpha8", TextureFormat::Alpha8}, {"RGB24", TextureFormat::RGB24}, {"RGBA32", TextureFormat::RGBA32}};
}

Texture2D::Texture2D(int width, int height, TextureFormat format) : Texture(width, height), m_Format(format) {
    // `Resize` needs `m_Format` for the buffer's length, so it runs here, after the member is
    // initialised.
    Resize(width, height);
}

Ref<Texture2D> Texture2D::Create(int width, int height, TextureFormat format) {
    return CreateAsset<Texture2D>(width, height, format);
}

Ref<Texture2D> Texture2D::Create(const Bitmap& picture) {
    const Ref<Texture2D> texture = Create(1, 1);
    texture->SetPicture(picture);
    return texture;
}

Ref<Texture2D> Texture2D::Decode(ByteView file, std::string_view source) {
    static_assert(sizeof(Color32) == 4, "an RGBA32 texture's pixels are Color32");
    const Ref<Texture2D> texture = Create(1, 1);
    // The decoder asks for its target once it knows the size. The span points into `m_Pixels`, so
    // nothing may resize the texture until decoding ends.
    Bitmap::DecodeInto(file, source, [&](int width, int height) {
        texture->Resize(width, height);
        return std::span(reinterpret_cast<Color32*>(texture->m_Pixels.data()), texture->m_Pixels.size() / 4);
    });
    return texture;
}

Ref<Texture2D> Texture2D::White() {
    return KeepPlain(Single<PlainTextures>().white, "White", {kFull, kFull, kFull});
}

Ref<Texture2D> Texture2D::Black() {
    return KeepPlain(Single<PlainTextures>().black, "Black", {0, 0, 0});
}

Color Texture2D::GetPixel(int x, int y) const {
    // On a 4 x 4 texture (-1, 9) is clamped to (0, 3), which is index 3 * 4 + 0 = 12.
    return Read(std::clamp(y, 0, GetHeight() - 1) * GetWidth() + std::clamp(x, 0, GetWidth() - 1)).ToColor();
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight()) return;
    Write(y * GetWidth() + x, Color32(color));
    m_IsUploaded = false;
}

void Texture2D::SetRegion(PixelRect region, ByteView bytes) {
    if (region.IsEmpty()) return;
    const std::size_t rowLength = static_cast<std::size_t>(region.width) * BytesPerPixel();
    // A region that sticks out is refused, not clipped, and the byte count must match exactly: 2 x
    // 3 pixels of `RGBA32` take 24 bytes.
    if (region.Intersection({0, 0, GetWidth(), GetHeight()}) != region || bytes.size() != rowLength * region.height) {
        throw Error("texture {0}: {1} bytes do not fill {2} x {3} pixels at ({4}, {5})", GetName(), bytes.size(),
                    region.width, region.height, region.x, region.y);
    }
    for (int row = 0; row < region.height; ++row) {
        // For a region at (1, 2) on an `RGBA32` texture 8 pixels wide, row 0 starts at byte (2 * 8
        // + 1) * 4 = 68.
        const int start = ((region.y + row) * GetWidth() + region.x) * BytesPerPixel();
        std::copy_n(bytes.data() + row * rowLength, rowLength, m_Pixels.data() + start);
    }
    m_IsUploaded = false;
}

Bitmap Texture2D::GetPicture() const {
    Bitmap picture(GetWidth(), GetHeight());
    const std::span<Color32> pixels = picture.Pixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = Read(i);
    return picture;
}

void Texture2D::SetPicture(const Bitmap& picture) {
    // Also marks the device's copy as stale, which is why neither path below does so.
    Resize(picture.GetWidth(), picture.GetHeight());
    const std::span<const Color32> pixels = picture.Pixels();
    // `RGB24` takes this path too, since it stores a fourth byte; the picture's alpha lands there
    // but `Read` ignores it.
    if (m_Format != TextureFormat::Alpha8) {
        std::copy_n(reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size_bytes(), m_Pixels.data());
        return;
    }
    for (std::size_t i = 0; i < pixels.size(); ++i) Write(i, pixels[i]);
}

void Texture2D::Resize(int width, int height) {
    SetSize(width, height);
    m_Pixels.assign(static_cast<std::size_t>(width) * height * BytesPerPixel(), 0);
    m_IsUploaded = false;
}

bool Texture2D::LoadImage(ByteView file) {
    try {
        // The file is decoded in full before `SetPicture` touches anything, so a `ContentError`
        // from decoding leaves the old picture. Other exceptions pass through to the caller.
        SetPicture(Bitmap::Decode(file, GetName()));
        return true;
    } catch (const ContentError&) {
        return false;
    }
}

Bytes Texture2D::EncodeToPNG() const {
    return GetPicture().EncodePng();
}

void Texture2D::ReadPixels(Ref<RenderTexture> source, PixelRect region, int x, int y) {
    // The whole texture goes out to a bitmap and back, so the cost grows with its size and not
    // with the region's. The format stays: an `Alpha8` texture keeps just the alpha of what was
    // captured.
    Bitmap picture = GetPicture();
    picture.Paste(Graphics::Capture(source), region, x, y);
    SetPicture(picture);
}

void Texture2D::SetMipmaps(bool hasMipmaps) {
    m_HasMipmaps = hasMipmaps;
    // Mipmaps are made during an upload, so the change needs a new one.
    m_IsUploaded = false;
}

Color32 Texture2D::Read(std::size_t index) const {
    const std::uint8_t* pixel = &m_Pixels[index * BytesPerPixel()];
    if (m_Format == TextureFormat::Alpha8) return {kFull, kFull, kFull, pixel[0]};
    return {pixel[0], pixel[1], pixel[2], m_Format == TextureFormat::RGB24 ? kFull : pixel[3]};
}

// Leaves `m_IsUploaded` alone; callers clear it, once for a whole batch.
void Texture2D::Write(std::size_t index, Color32 color) {
    if (m_Format == TextureFormat::Alpha8) {
        m_Pixels[index] = color.a;
    } else {
        std::ranges::copy(std::array{color.r, color.g, color.b, color.a}, &m_Pixels[index * BytesPerPixel()]);
    }
}

void Texture2D::Bind() const {
    // The device texture is made at the first bind, so creating and filling a `Texture2D` makes no
    // OpenGL calls.
    if (!m_Texture) {
        m_Texture = gl::Handle(gl::Kind::Texture);
        m_IsUploaded = false;
    }
    glBindTexture(GL_TEXTURE_2D, m_Texture.Id());
    if (!m_IsUploaded) Upload();
    // Repeated at each bind because `filterMode` and `wrapMode` are public and can change without
    // notice.
    ApplySampling(m_HasMipmaps);
    if (m_HasMipmaps) {
        // The last level is the one of 1 x 1: for 256 x 64, `bit_width(256)` is 9, giving level 8.
        // A `textureLimit` of 2 then samples from 64 x 16 down, and a limit of 20 is cut to 8.
        const int smallestLevel = std::bit_width(static_cast<unsigned>(std::max(GetWidth(), GetHeight()))) - 1;
        const int firstLevel = std::clamp(Single<QualitySettings>().textureLimit, 0, smallestLevel);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, firstLevel);
    }
}

void Texture2D::Upload() const {
    const bool isAlphaOnly = m_Format == TextureFormat::Alpha8;
    // Rows are packed tightly. With OpenGL's default alignment of 4, an `Alpha8` row of 3 pixels
    // would be read as 4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // An earlier `Bind` may have raised the base level, and `glGenerateMipmap` builds from that
    // level, so it must be 0 again first.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, isAlphaOnly ? GL_R8 : GL_RGBA8, GetWidth(), GetHeight(), 0,
                 isAlphaOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, m_Pixels.data());
    // The single channel arrives as red. The swizzle makes shaders see white with that value as
    // alpha, matching `Read`. No format sets back another's swizzle, as `m_Format` is fixed at
    // construction.
    if (isAlphaOnly) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    if (m_Format == TextureFormat::RGB24) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
    if (m_HasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    m_IsUploaded = true;
}

}  // namespace engine
