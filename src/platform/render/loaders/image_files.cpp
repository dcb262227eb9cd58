/*
 * Loads an image file as a texture and the sprites cut from it. LoadImage reads the settings,
 * decodes the picture, sets up the texture, and then adds either one sprite over the whole picture
 * or one for each entry of the sheet. The texture comes first because the sprites are created from
 * it.
 */
#include "platform/assets/asset_type.h"
#include "platform/render/textures/sprite.h"
#include "platform/render/textures/texture2d.h"
#include "platform/scene/fields/fields.h"

namespace engine {
namespace {

struct SheetSprite : SpriteShape {
    static void Describe(Fields<SheetSprite>& fields) {
        DescribeShape(fields);
        fields.Add("name", &SheetSprite::name).Add("rect", &SheetSprite::rect);
    }

    // A template, because the same three fields are added to Fields<SheetSprite> and to
    // Fields<ImageSettings>. The member pointers name SpriteShape, the base that both structs
    // share.
    template <class Table>
    static void DescribeShape(Table& fields) {
        fields.Add("pivot", &SpriteShape::pivot)
            .Add("pixelsPerUnit", &SpriteShape::pixelsPerUnit)
            .Add("border", &SpriteShape::border);
    }

    std::string name;
};

/// The settings file of an image. Its shape is that of the one sprite that an image without a list gives.
struct ImageSettings : SpriteShape {
    static void Describe(Fields<ImageSettings>& fields) {
        SheetSprite::DescribeShape(fields);
        fields.Add("filterMode", &ImageSettings::filterMode)
            .Add("wrapMode", &ImageSettings::wrapMode)
            .Add("mipmaps", &ImageSettings::mipmaps)
            .Add("sprites", &ImageSettings::sprites);
    }

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrap wrapMode = TextureWrap::Clamp;
    bool mipmaps = false;
    std::vector<SheetSprite> sprites;
};

void LoadImage(AssetFile& file) {
    ImageSettings settings;
    FieldsOf<ImageSettings>().Read(settings, file.ReadSettings());
    const Ref<Texture2D> texture = file.Add(Texture2D::Decode(file.GetBytes(), file.GetSource()));
    texture->filterMode = settings.filterMode;
    texture->wrapMode = settings.wrapMode;
    texture->SetMipmaps(settings.mipmaps);

    // ImageSettings does not describe "rect", as the size is known only after decoding. A picture
    // of 64 by 32 gives Rect(0, 0, 64, 32).
    settings.rect = Rect(0, 0, texture->GetWidth(), texture->GetHeight());
    if (settings.sprites.empty()) file.Add(Sprite::Create(texture, settings));
    for (const SheetSprite& sprite : settings.sprites) {
        // The name is passed to Add to tell the sprites of one sheet apart; the single sprite
        // above goes without.
        if (sprite.name.empty()) file.Fail("every sprite of a sheet needs a name");
        file.Add(Sprite::Create(texture, sprite), sprite.name);
    }
}

const RegisterAssetType<Texture2D, Sprite> kImageFiles({".png", ".jpg", ".jpeg"}, LoadImage);

}  // namespace
}  // namespace engine
