#pragma once

#include "platform/render/textures/texture2d.h"
#include "platform/ui/graphics/raw_image.h"
#include "widgets/atlas/atlas.h"
#include "widgets/atlas/ui_sprite_collection.h"

/// Owns the runtime atlas of one screen: gathers the sprites of the images below it, and serves sprites by table type
/// and id. While it is `UITools::HookAtlas`, every `UITools::SetImageSprite` goes through it.
class UIRuntimeAtlas : public Component {
public:
    using ImageRef = Ref<engine::Image>;

    static void Describe(Fields<UIRuntimeAtlas>& fields);

    void Init();
    /// An image whose sprite finds no room, or is named in `ExceptNames`, keeps it.
    void ReplaceAllImage(const Ref<GameObject>& object);
    /// Before `Init` the image gets the plain sprite.
    void SetSprite(const ImageRef& image, int cfgType, int spriteId);
    const std::shared_ptr<RuntimeAtlas::Atlas>& Atlas() const { return _atlas; }

    Vector2 Size{1024, 1024};
    engine::TextureFormat Format = engine::TextureFormat::RGBA32;  // kept for scripts; the atlas always has alpha
    bool InitOnAwake = false;
    bool ReplacePrefabSprites = false;  // `Init` gathers the images below this object
    bool IncludeInactive = true;
    bool HookOnEnable = false;
    Ref<engine::RawImage> DisplayAtlas;
    std::vector<std::string> ExceptNames;
    std::vector<Ref<UISpriteCollection>> Collections;  // when there are any, only their images are gathered

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroy() override;

    void Unhook();
    void ShowAtlas() const;
    std::vector<ImageRef> GatherImages(const GameObject& object) const;
    bool _NeedReplace(const engine::Sprite& sprite) const;
    void AdoptLoadedSprite(engine::Image& image, std::int64_t key);

    std::shared_ptr<RuntimeAtlas::Atlas> _atlas;
    std::map<int, std::string> _instId2Name;  // from a source sprite to the name it was added under
};
