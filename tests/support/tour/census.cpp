/*
 * Counts live things into one map from name to number, so that two censuses can be compared entry
 * by entry. Three totals come first, then assets by type and name, then scene objects by path and
 * templates by name.
 */
#include "support/tour/census.h"

#include "platform/assets/open_bundles.h"
#include "platform/base/single.h"
#include "platform/render/textures/texture2d.h"
#include "platform/scene/live_assets.h"
#include "platform/scene/scene_manager.h"
#include "platform/script/live_references.h"

using namespace engine;

namespace {

using Census = std::map<std::string, int>;

void CountAssets(Census& census) {
    for (const Ref<Asset>& asset : ListLiveAssets()) {
        // A texture counts twice: in this total and under its own name.
        if (asset.As<Texture>()) ++census["textures"];
        ++census[Format("{0} {1}", TypeName(typeid(*asset)), asset->GetName())];
    }
}

void CountSceneObjects(Census& census) {
    for (const Ref<GameObject>& root : Scenes().GetAllRoots()) {
        // Objects that share a path add up under one key.
        for (const GameObject* node : root->Subtree()) ++census["object /" + node->GetPath()];
    }
    // Templates are counted by their roots alone.
    for (const Ref<GameObject>& root : Scenes().GetTemplates().GetRootGameObjects()) {
        ++census["template " + root->GetName()];
    }
}

}  // namespace

Census TakeCensus() {
    Census census = {{"objects", Object::LiveCount()},
                     {"bundles", Single<OpenBundles>().Count()},
                     {"script references", script::CountLiveReferences()}};
    CountAssets(census);
    CountSceneObjects(census);
    return census;
}
