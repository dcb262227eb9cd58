#pragma once

#include <map>
#include <optional>

#include "platform/render/materials/material.h"
#include "platform/render/textures/render_texture.h"
#include "platform/render/textures/sprite.h"
#include "platform/scene/common.h"
#include "widgets/atlas/rect_packer.h"

namespace RuntimeAtlas {

/// Copies sprites into one render texture while the game runs, and cuts new sprites from that. Nothing is read back.
class Atlas {
public:
    using SpriteRef = Ref<engine::Sprite>;

    Atlas(int w, int h, int padding);
    ~Atlas() { Destroy(); }
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// Queues the sprite for the next `Build`, by default under its own name. False for one that it has or has made.
    bool AddSprite(const SpriteRef& sprite, const std::optional<std::string>& name = std::nullopt);
    /// A sprite that finds no room is dropped, and not tried again.
    void Build();
    SpriteRef GetSprite(const std::string& name) const;

    /// Forgets every sprite, and packs from an empty area again.
    void Clear(bool resetRT = true);
    /// Frees the texture and the sprites cut from it. Nothing does anything afterwards.
    void Destroy();

    Ref<engine::RenderTexture> RT() const { return _rt; }
    /// Sprites are cut from the render texture itself.
    Ref<engine::Texture> MainTexture() const { return _rt; }

    /// For how many sprites a new atlas makes room ahead.
    static int Capacity;
    /// Kept for scripts; each sprite takes its source's.
    float PixelsPerUnit = 100;
    /// Draws each source into the atlas; none is a plain copy.
    Ref<engine::Material> Mat;

private:
    void _ClearRT() const;
    /// Where the placed rectangle lies, from the texture's bottom: the packer counts from the top.
    Rect PixelsOf(int index) const;
    void _FillImageByRT(int index) const;
    void _GenSprites(int index);

    RectPacker _packer;
    Ref<engine::RenderTexture> _rt;
    std::map<std::string, SpriteRef> _sprites;
    std::vector<SpriteRef> _rawSprites;  // by id
    std::vector<std::string> _names;     // by id
};

}  // namespace RuntimeAtlas
