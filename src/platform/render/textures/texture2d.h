#pragma once

#include "platform/render/gl/gl_handle.h"
#include "platform/render/textures/texture.h"

namespace engine {

class RenderTexture;

/// `Alpha8` has one byte a pixel and reads as white with that alpha, which suits glyphs. `RGB24` reads as opaque.
enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4 };

EnumNames NamesOf(TextureFormat);

/// A texture whose pixels are in memory, readable and writable. Changes show the next time it is drawn.
class Texture2D : public Texture {
public:
    /// Starts clear.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    static Ref<Texture2D> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    static Ref<Texture2D> Create(const Bitmap& picture);
    /// Of a PNG or JPEG file, decoded straight into the texture's pixels. Throws `ContentError` naming `source`.
    static Ref<Texture2D> Decode(ByteView file, std::string_view source);
    /// Shared textures of one colour.
    static Ref<Texture2D> White();
    static Ref<Texture2D> Black();

    TextureFormat GetFormat() const { return m_Format; }

    /// A place outside the texture reads as the nearest edge, and is not written.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// `bytes` are rows from the bottom up, of one byte a pixel for `Alpha8` and otherwise four.
    void SetRegion(PixelRect region, ByteView bytes);
    Bitmap GetPicture() const;
    /// Takes the picture's size too.
    void SetPicture(const Bitmap& picture);
    /// Clears the pixels.
    void Resize(int width, int height);

    /// Replaces size and pixels with those of a PNG or JPEG file; false, with nothing changed, when it is neither.
    bool LoadImage(ByteView file);
    Bytes EncodeToPNG() const;
    /// Copies `region` of `source`, or of the screen when that is none, to (x, y).
    void ReadPixels(Ref<RenderTexture> source, PixelRect region, int x = 0, int y = 0);

    /// Smoother from afar; only such textures follow `QualitySettings::textureLimit`.
    void SetMipmaps(bool hasMipmaps);

    void Bind() const override;

private:
    int BytesPerPixel() const { return m_Format == TextureFormat::Alpha8 ? 1 : 4; }
    Color32 Read(std::size_t index) const;
    void Write(std::size_t index, Color32 color);
    void Upload() const;

    TextureFormat m_Format;
    Bytes m_Pixels;
    bool m_HasMipmaps = false;
    mutable gl::Handle m_Texture;
    mutable bool m_IsUploaded = false;
};

}  // namespace engine
