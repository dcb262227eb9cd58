/*
 * Exposes textures, render textures, sprites and Graphics.Blit to scripts. Where the engine takes
 * a settings struct or whole-number rectangle, an adapter accepts separate or fractional script
 * arguments and builds the engine's form; everything else is bound directly. Texture is the common
 * base of Texture2D and RenderTexture, and sprites are created from a texture. Two binders, handed
 * over at the end, cover textures and sprites.
 */
#include "binding/binding.h"
#include "platform/render/graphics.h"
#include "platform/render/textures/sprite.h"
#include "platform/render/textures/texture2d.h"

using namespace engine;

namespace {

// Scripts pass a Rect of floats, but pixels need whole numbers, so each of the four values is
// rounded on its own: a width of 10.6 becomes 11. The source comes last here, though first in the
// engine call, so that scripts can leave it out.
void ReadPixels(Texture2D& texture, Rect area, int x, int y, Ref<RenderTexture> source) {
    const auto whole = Mathf::RoundToInt;
    texture.ReadPixels(source, {whole(area.x), whole(area.y), whole(area.width), whole(area.height)}, x, y);
}

// The engine function is a template argument rather than a captured value, so every use yields an
// ordinary function with the same script-friendly parameters. New and GetTemporary share this
// body.
template <Ref<RenderTexture> (*kMake)(const RenderTextureSettings&)>
Ref<RenderTexture> MakeRenderTexture(int width, int height, int depthBits, RenderTextureFormat format, int samples) {
    // The values are matched to RenderTextureSettings by position, so this order must follow the
    // order of its members.
    return kMake({width, height, depthBits, format, samples});
}

// A missing border becomes a default Vector4. The braces fill the shape by position, in the order
// rectangle, pivot, pixels per unit, border.
Ref<Sprite> MakeSprite(Texture& texture, Rect rect, Vector2 pivot, float pixelsPerUnit, std::optional<Vector4> border) {
    return Sprite::Create(texture, {rect, pivot, pixelsPerUnit, border.value_or(Vector4())});
}

void BindTextures(script::Module& module) {
    module.Class<Texture, Object>("OrvoEngine.Texture")
        .Property("width", &Texture::GetWidth)
        .Property("height", &Texture::GetHeight)
        .Field("filterMode", &Texture::filterMode)
        .Field("wrapMode", &Texture::wrapMode);
    // Pick selects the overload of Create with exactly these parameter types, as the bare name
    // would be ambiguous. New(64, 64) makes an RGBA32 texture. ReadPixels(area) alone writes to 0,
    // 0 and passes a null source.
    module.Class<Texture2D, Texture>("OrvoEngine.Texture2D")
        .Function("New", Pick<int, int, TextureFormat>(&Texture2D::Create))
        .Defaults(TextureFormat::RGBA32)
        .StaticProperty("whiteTexture", Texture2D::White)
        .StaticProperty("blackTexture", Texture2D::Black)
        .Property("format", &Texture2D::GetFormat)
        .Method("GetPixel", &Texture2D::GetPixel)
        .Method("SetPixel", &Texture2D::SetPixel)
        .Method("Resize", &Texture2D::Resize)
        .Method("LoadImage", &Texture2D::LoadImage)
        .Method("EncodeToPNG", &Texture2D::EncodeToPNG)
        .Method("ReadPixels", ReadPixels)
        .Defaults(0, 0, nullptr);
    // New(256, 256) and GetTemporary(256, 256) both ask for no depth bits, ARGB32 and one sample.
    // The two Defaults lines are separate and must be edited together to keep that so.
    // ReleaseTemporary takes the texture as an argument, whereas Release is called on the texture
    // itself.
    module.Class<RenderTexture, Texture>("OrvoEngine.RenderTexture")
        .Function("New", MakeRenderTexture<RenderTexture::Create>)
        .Defaults(0, RenderTextureFormat::ARGB32, 1)
        .Function("GetTemporary", MakeRenderTexture<RenderTexture::GetTemporary>)
        .Defaults(0, RenderTextureFormat::ARGB32, 1)
        .Function("ReleaseTemporary", RenderTexture::ReleaseTemporary)
        .Method("Release", &RenderTexture::Release);
    module.Enum<FilterMode>("OrvoEngine.FilterMode");
    module.Enum<TextureWrap>("OrvoEngine.TextureWrap");
    module.Enum<TextureFormat>("OrvoEngine.TextureFormat");
    module.Enum<RenderTextureFormat>("OrvoEngine.RenderTextureFormat");
    module.Library("OrvoEngine.Graphics").Function("Blit", Graphics::Blit).Defaults(nullptr, 0);
}

// The argument count tells the two Create forms apart: a texture alone takes the first, and three
// to five arguments take the second. The default pixels per unit is read from a fresh SpriteShape
// instead of being repeated as a number, so it follows the engine's value.
void BindSprite(script::Module& module) {
    module.Class<Sprite, Object>("OrvoEngine.Sprite")
        .Function("Create", [](Texture& texture) { return Sprite::Create(texture); })
        .Function("Create", MakeSprite)
        .Defaults(SpriteShape().pixelsPerUnit, nullptr)
        .Property("texture", &Sprite::GetTexture)
        .Property("rect", &Sprite::GetRect)
        .Property("pivot", &Sprite::GetPivot)
        .Property("border", &Sprite::GetBorder)
        .Property("pixelsPerUnit", &Sprite::GetPixelsPerUnit);
}

const RegisterBinding kTexturesBinding(BindTextures);
const RegisterBinding kSpriteBinding(BindSprite);

}  // namespace
