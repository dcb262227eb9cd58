/*
 * Draws sprites into one render texture and makes new sprites that show the copies. AddSprite only
 * queues a rectangle; Build has the packer place what waits, then draws and cuts a sprite for each
 * new place. An id ties the steps together: it is the sprite's index in both `_rawSprites` and
 * `_names`, so these grow in step and are emptied together with the packer.
 */
#include "widgets/atlas/atlas.h"

#include <algorithm>

#include "platform/render/graphics.h"

using namespace engine;

namespace RuntimeAtlas {

int Atlas::Capacity = 16;

namespace {

const ClassState kAtlasState(Atlas::Capacity);

constexpr Color BackgroundColor = Color::Clear();
constexpr int kLargestCapacity = 4096;

}  // namespace

Atlas::Atlas(int w, int h, int padding) : _packer(w, h, padding) {
    CheckTextureSize(w, h);
    if (padding < 0 || padding > kMaxTextureSize) throw Error("an atlas cannot have a padding of {0}", padding);
    // Capacity is open to change by anyone, so it is clamped: -5 reserves nothing, 10000 reserves
    // 4096. More sprites than that can still be added.
    _rawSprites.reserve(std::clamp(Capacity, 0, kLargestCapacity));
    _names.reserve(_rawSprites.capacity());
    _rt = RenderTexture::GetTemporary({w, h});
    _rt->SetName("RuntimeAtlasRT");
    // A pooled texture may still hold what its last user drew.
    _ClearRT();
}

void Atlas::_ClearRT() const {
    // One that has no device memory yet starts clear.
    if (_rt && _rt->IsCreated()) Graphics::Clear(_rt, BackgroundColor);
}

bool Atlas::AddSprite(const SpriteRef& sprite, const std::optional<std::string>& name) {
    const bool isOwn = std::ranges::any_of(_sprites, [&](const auto& entry) { return entry.second == sprite; });
    if (!sprite || !_rt || isOwn || std::ranges::find(_rawSprites, sprite) != _rawSprites.end()) return false;

    const Rect rect = sprite->GetRect();
    // The id is the index that the two lines below are about to fill, so it must be taken before
    // them. Fractions of a pixel are cut off.
    _packer.AddRect(static_cast<int>(rect.width), static_cast<int>(rect.height), static_cast<int>(_names.size()));
    _rawSprites.push_back(sprite);
    _names.push_back(name.value_or(sprite->GetName()));
    return true;
}

void Atlas::Build() {
    if (!_rt) return;
    // The packer appends what it places, so the rectangles from this index on are the new ones.
    const int firstNew = _packer.RectCount();
    _packer.Pack(true);
    for (int index = firstNew; index < _packer.RectCount(); ++index) {
        const int id = _packer.GetRectId(index);
        const bool hasPicture = _rawSprites[id] && _rawSprites[id]->GetTexture();
        // The first sprite under a name wins; a later one keeps its place in the packing but is
        // not drawn.
        if (!hasPicture || _sprites.contains(_names[id])) continue;
        _FillImageByRT(index);
        _GenSprites(index);
    }
}

// In a texture 256 high, a rectangle 20 high placed at y = 10 lies at 256 - 10 - 20 = 226 from the
// bottom.
Rect Atlas::PixelsOf(int index) const {
    const PixelRect placed = _packer.GetRect(index);
    return Rect(placed.x, _rt->GetHeight() - placed.y - placed.height, placed.width, placed.height);
}

void Atlas::_FillImageByRT(int index) const {
    const Sprite& source = *_rawSprites[_packer.GetRectId(index)];
    Graphics::DrawTexture(source.GetTexture(), source.GetOuterUV(), _rt, PixelsOf(index), Mat);
}

void Atlas::_GenSprites(int index) {
    const int id = _packer.GetRectId(index);
    SpriteShape shape = _rawSprites[id]->GetShape();
    shape.rect = PixelsOf(index);
    const SpriteRef sprite = Sprite::Create(_rt, shape);
    sprite->SetName(_names[id]);
    _sprites[_names[id]] = sprite;
}

Atlas::SpriteRef Atlas::GetSprite(const std::string& name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
}

void Atlas::Clear(bool resetRT) {
    _sprites.clear();
    _rawSprites.clear();
    _names.clear();
    // Ids start from 0 again with the emptied lists, so rectangles left in the packer would point
    // at the wrong sprites.
    _packer.Reset();
    if (resetRT) _ClearRT();
}

void Atlas::Destroy() {
    // The texture goes back to a pool, so a sprite that outlived it would come to show somebody else's picture.
    for (const auto& [name, sprite] : _sprites) DestroyImmediate(sprite);
    Clear(false);
    // Leaves `_rt` null, so that the destructor can call this again after an explicit Destroy, and
    // AddSprite and Build turn back early.
    if (_rt) RenderTexture::ReleaseTemporary(std::exchange(_rt, nullptr));
}

}  // namespace RuntimeAtlas
