/*
 * Finds assets by path in the packaged bundle and, failing that, among the built-in files. Load
 * and LoadAll share LoadAt, which logs content faults and returns nothing instead of throwing. The
 * bundle is fetched through OpenBundles at each call, so none of these functions keeps state of
 * its own.
 */
#include "platform/assets/resources.h"

#include "platform/assets/builtin_files.h"
#include "platform/assets/open_bundles.h"
#include "platform/base/single.h"
#include "platform/scene/asset.h"
#include "platform/scene/loop/destruction.h"

namespace engine::Resources {
namespace {

std::shared_ptr<AssetBundle> Packaged() {
    return Single<OpenBundles>().Packaged();
}

std::vector<NamedAsset> LoadAt(std::string_view path, ObjectKind kind, bool includeFolder) {
    try {
        const auto packaged = Packaged();
        const auto assets = packaged ? packaged->LoadAt(path, kind, includeFolder) : std::vector<NamedAsset>();
        // The two sources are not merged: one fitting asset in the package hides all built-in ones
        // at that path, for LoadAll as well.
        return assets.empty() ? Single<BuiltinFiles>().LoadAt(path, kind, includeFolder) : assets;
    } catch (const ContentError& error) {
        Log::Error(error.what());
        // A fault in one file gives up the whole request, including assets found before it and the
        // built-in files not yet asked.
        return {};
    }
}

}  // namespace

void Mount() {
    // Opens the bundle ahead of the first request; a fault in opening it is not caught here,
    // unlike in LoadAt.
    Packaged();
}

Ref<Object> Load(std::string_view path, ObjectKind kind) {
    const std::vector<NamedAsset> assets = LoadAt(path, kind, false);
    // Where several assets fit, the first in the order of files, and then of the loader, is taken.
    return assets.empty() ? nullptr : assets.front().object;
}

std::vector<Ref<Object>> LoadAll(std::string_view path, ObjectKind kind) {
    std::vector<Ref<Object>> objects;
    for (const NamedAsset& asset : LoadAt(path, kind, true)) objects.push_back(asset.object);
    return objects;
}

bool HasScene(std::string_view name) {
    const auto packaged = Packaged();
    return packaged && packaged->HasScene(name);
}

int UnloadUnused() {
    const auto packaged = Packaged();
    if (!packaged) return UnloadUnusedAssets();
    // Only the package's own handles are set aside for the sweep; the count is that of this sweep,
    // without those that follow. The repeats end with the first sweep that frees nothing.
    const int count = packaged->UnloadUnused();
    // A model's meshes are free only once its template's memory has gone, and the package holds them till the next
    // sweep.
    if (count > 0) Destruction::AfterReclaim([] { UnloadUnused(); });
    return count;
}

}  // namespace engine::Resources
