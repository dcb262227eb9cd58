/*
 * Tracks each live asset by instance id and destroys those that nothing refers to. Construction
 * enters an asset in the map, and `Dispose` or the destructor takes it out. `UnloadUnusedAssets`
 * collects the unreferenced first and destroys them afterwards, so the map is not changed while it
 * is being walked.
 */
#include "platform/scene/asset.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/live_assets.h"
#include "platform/scene/loop/destruction.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

/// By instance id, and so in the order they were made.
std::map<int, Asset*>& LiveAssets() {
    // Never freed, so that asset destructors running at program exit still find the map.
    static auto* assets = new std::map<int, Asset*>;
    return *assets;
}

// A reference to any object or component in a template's tree keeps the whole tree.
bool IsAnyPartReferenced(const GameObject& root) {
    return std::ranges::any_of(root.Subtree(), [](const GameObject* node) {
        return node->IsReferenced() || std::ranges::any_of(node->AllComponents(), &Component::IsReferenced);
    });
}

std::vector<Ref<Object>> FindUnused() {
    std::vector<GameObject*> templates;
    // Raw pointers are gathered first because the list of `Ref`s lives until this loop ends, and
    // would make every root look referenced.
    for (const Ref<GameObject>& root : Scenes().GetTemplates().GetRootGameObjects()) templates.push_back(root.Get());

    std::vector<Ref<Object>> unused;
    for (GameObject* root : templates) {
        if (!IsAnyPartReferenced(*root)) unused.push_back(root);
    }
    for (const auto& [id, asset] : LiveAssets()) {
        if (!asset->IsReferenced()) unused.push_back(asset);
    }
    return unused;
}

}  // namespace

Asset::Asset() {
    LiveAssets()[GetInstanceID()] = this;
}

Asset::~Asset() {
    // Needed besides `Dispose` for a subclass constructor that throws, as `Sprite`'s can: then
    // only this destructor runs.
    LiveAssets().erase(GetInstanceID());
}

void Asset::Dispose() {
    if (std::exchange(m_IsDying, true)) return;
    LiveAssets().erase(GetInstanceID());
    RunGuarded(m_Name, [this] { OnDestroy(); });
    Bury();
}

// The count covers this pass alone. An unused sprite goes now, and the texture that only it held
// goes in a later pass; passes stop once one finds nothing.
int UnloadUnusedAssets() {
    const std::vector<Ref<Object>> unused = FindUnused();
    for (const Ref<Object>& object : unused) DestroyImmediate(object);
    // What these referred to is let go only with their memory, so the sweep goes on at the frame's end.
    if (!unused.empty()) Destruction::AfterReclaim([] { UnloadUnusedAssets(); });
    return static_cast<int>(unused.size());
}

// While the returned list lives, its `Ref`s keep every asset in it from counting as unused.
std::vector<Ref<Asset>> ListLiveAssets() {
    std::vector<Ref<Asset>> assets;
    for (const auto& [id, asset] : LiveAssets()) assets.emplace_back(asset);
    return assets;
}

// Newest first, looking up the map afresh each time because an `OnDestroy` may add or remove
// assets.
void DestroyAllAssets() {
    while (!LiveAssets().empty()) DestroyImmediate(LiveAssets().rbegin()->second);
}

}  // namespace engine
