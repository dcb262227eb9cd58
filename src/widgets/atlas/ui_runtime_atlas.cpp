/*
 * Packs the sprites that a screen's images show into one texture at run time, then points the
 * images at the packed sprites. ReplaceAllImage packs in bulk what the images already show, while
 * SetSprite packs a configured sprite after its first load. Both record the source sprite's
 * instance id, so a sprite shared by several images or ids is added once. Init must come first,
 * since nothing is packed without an atlas.
 */
#include "widgets/atlas/ui_runtime_atlas.h"

#include <algorithm>

#include "core/ui/tools/ui_tools.h"
#include "core/ui/ui_manager.h"
#include "widgets/small/material_tool.h"

using engine::Sprite;

namespace {

const RegisterComponent<UIRuntimeAtlas> kRuntimeAtlasType("UIRuntimeAtlas");

constexpr int kPadding = 1;
// Keeps the keys of two types apart while sprite ids stay from 0 to 9,999,999: type 3 with sprite
// 42 gives 30000042.
constexpr std::int64_t kIdsPerType = 10'000'000;

/// From a table type and id to the atlas sprite's name, for all atlases.
std::map<std::int64_t, std::string> _cfgId2Name;
const engine::ClassState kRuntimeAtlasState(_cfgId2Name);

// The name starts as the key in decimal. The reference stays good while other keys are added, as a
// std::map does not move its nodes.
std::string& NameOfKey(std::int64_t key) {
    return _cfgId2Name.try_emplace(key, std::to_string(key)).first->second;
}

}  // namespace

void UIRuntimeAtlas::Describe(Fields<UIRuntimeAtlas>& fields) {
    fields.Add("Size", &UIRuntimeAtlas::Size)
        .Add("Format", &UIRuntimeAtlas::Format)
        .Add("InitOnAwake", &UIRuntimeAtlas::InitOnAwake)
        .Add("ReplacePrefabSprites", &UIRuntimeAtlas::ReplacePrefabSprites)
        .Add("IncludeInactive", &UIRuntimeAtlas::IncludeInactive)
        .Add("HookOnEnable", &UIRuntimeAtlas::HookOnEnable)
        .Add("DisplayAtlas", &UIRuntimeAtlas::DisplayAtlas)
        .Add("ExceptNames", &UIRuntimeAtlas::ExceptNames)
        .Add("Collections", &UIRuntimeAtlas::Collections);
}

void UIRuntimeAtlas::OnCreate() {
    if (InitOnAwake) Init();
}

void UIRuntimeAtlas::OnEnabled() {
    if (HookOnEnable) UITools::HookAtlas = this;
    ShowAtlas();
}

void UIRuntimeAtlas::OnDisabled() {
    if (HookOnEnable) Unhook();
}

void UIRuntimeAtlas::OnDestroy() {
    Unhook();
    if (_atlas) std::exchange(_atlas, nullptr)->Destroy();
}

// Another atlas may have taken the hook since, and keeps it.
void UIRuntimeAtlas::Unhook() {
    if (UITools::HookAtlas == this) UITools::HookAtlas = nullptr;
}

// Called from both OnEnabled and Init, because the atlas may not exist yet at the first.
void UIRuntimeAtlas::ShowAtlas() const {
    if (DisplayAtlas && _atlas) DisplayAtlas->SetTexture(_atlas->RT());
}

void UIRuntimeAtlas::Init() {
    if (_atlas) return;
    _atlas =
        std::make_shared<RuntimeAtlas::Atlas>(Mathf::TruncateToInt(Size.x), Mathf::TruncateToInt(Size.y), kPadding);
    _atlas->Mat = MaterialTool::LoadFromResource("AtlasMat");
    ShowAtlas();
    if (ReplacePrefabSprites) ReplaceAllImage(gameObject());
}

std::vector<UIRuntimeAtlas::ImageRef> UIRuntimeAtlas::GatherImages(const GameObject& object) const {
    std::vector<ImageRef> images;
    if (Collections.empty()) {
        images = object.GetComponentsInChildren<engine::Image>(IncludeInactive ? Inactive::Include : Inactive::Skip);
    }
    // With collections, the object passed in plays no part. An empty reference in the list is
    // passed over.
    for (const Ref<UISpriteCollection>& collection : Collections) {
        if (collection) std::ranges::copy(collection->Images(), std::back_inserter(images));
    }
    std::erase_if(images, [this](const ImageRef& image) {
        return !image || !image->GetSprite() || !_NeedReplace(*image->GetSprite());
    });
    return images;
}

bool UIRuntimeAtlas::_NeedReplace(const Sprite& sprite) const {
    return std::ranges::find(ExceptNames, sprite.GetName()) == ExceptNames.end();
}

void UIRuntimeAtlas::ReplaceAllImage(const Ref<GameObject>& object) {
    if (!object || !_atlas) return;
    const std::vector<ImageRef> images = GatherImages(*object);
    for (auto image = images.rbegin(); image != images.rend(); ++image) {
        const Ref<Sprite> sprite = (*image)->GetSprite();
        const int id = sprite->GetInstanceID();
        // Only a sprite that was really added is recorded, so one that found no room is tried
        // again at the next call.
        if (!_instId2Name.contains(id) && _atlas->AddSprite(sprite)) _instId2Name[id] = sprite->GetName();
    }
    _atlas->Build();

    for (const ImageRef& image : images) {
        const auto known = _instId2Name.find(image->GetSprite()->GetInstanceID());
        const std::string& name = known == _instId2Name.end() ? image->GetSprite()->GetName() : known->second;
        if (const Ref<Sprite> packed = _atlas->GetSprite(name)) image->SetSprite(packed);
    }
}

void UIRuntimeAtlas::SetSprite(const ImageRef& image, int cfgType, int spriteId) {
    if (!UIManager::GetUIConfig(cfgType, spriteId)) return;
    const std::int64_t key = cfgType * kIdsPerType + spriteId;
    if (const Ref<Sprite> packed = _atlas && image ? _atlas->GetSprite(NameOfKey(key)) : nullptr) {
        UITools::CancelImageRequest(*image);
        return image->SetSprite(packed);
    }
    // The component or its atlas may be gone when the load ends; the image then keeps the loaded
    // sprite.
    UITools::SetImageSpriteWithCallback(image, cfgType, spriteId, [self = Ref(this), image, key] {
        if (self && self->_atlas) self->AdoptLoadedSprite(*image, key);
    });
}

void UIRuntimeAtlas::AdoptLoadedSprite(engine::Image& image, std::int64_t key) {
    const Ref<Sprite> loaded = image.GetSprite();
    std::string& name = NameOfKey(key);
    // If key 30000043 loads the sprite that key 30000042 brought in, nothing is added and its name
    // becomes "30000042" below, so later calls find the packed sprite without a load.
    const auto [known, isNew] = _instId2Name.try_emplace(loaded->GetInstanceID(), name);
    if (isNew && _atlas->AddSprite(loaded, name)) _atlas->Build();
    name = known->second;  // two keys may lead to one sprite
    if (const Ref<Sprite> packed = _atlas->GetSprite(name)) image.SetSprite(packed);
}
