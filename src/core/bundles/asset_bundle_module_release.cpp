// Giving references back, and unloading.
#include <algorithm>
#include <ranges>

#include "core/bundles/asset_bundle_module.h"
#include "platform/assets/bundle_names.h"
#include "platform/os/clocks.h"

using namespace engine;

void AssetBundleModule::ReleaseResource(const std::string& name, const std::string& _sReferenceKey, bool _isPrefab) {
    const auto _sAssetBundleName = _isPrefab ? FindPrefabBundle(name) : GetABFileName({}, name, BundleNames::kSuffix);
    if (!_sAssetBundleName) return;
    if (const auto bundle = GetLoadedAssetBundle(RemapVariantName(*_sAssetBundleName))) {
        // An empty key stands for the shared root key, the same substitution that
        // LoadAssetBundleAsync makes, so a release matches the request that was made without a
        // key.
        bundle->RemoveDependenciesBy(_sReferenceKey.empty() ? RootReference : _sReferenceKey);
    }
}

void AssetBundleModule::ReleaseDependencies(const std::string& _sAssetBundleName) {
    for (const std::string& name : GetDirectDependencies(_sAssetBundleName)) {
        const auto dependency = GetLoadedAssetBundle(name);
        // RemoveDependenciesBy logs an error for a key that it does not hold, so the referrer is
        // tested first.
        if (dependency && dependency->HasReferrer(_sAssetBundleName))
            dependency->RemoveDependenciesBy(_sAssetBundleName);
    }
}

void AssetBundleModule::RemoveAssetBundle(const std::string& _sAssetBundleName) {
    const auto bundle = FindOpen(_sAssetBundleName);
    if (!bundle) {
        Log::Error("[RemoveAssetBundleBundle]no this loaded bundle:{0}", _sAssetBundleName);
        return;
    }
    // Unload passes the release on to the dependencies, which can bring this method back for
    // another bundle. The local shared pointer keeps this one, and the name used below, alive
    // after the table has let go of it.
    bundle->Unload(false);
    m_LoadedAssetBundles.erase(bundle->name);
    std::erase(m_DelayRemoveList, bundle);
}

void AssetBundleModule::DelayRemoveAssetBundle(const std::shared_ptr<LoadedAB>& bundle) {
    // A bundle is listed once. Releasing it again just moves its time: with a delay of 10 seconds,
    // releases at 100 and 105 leave one entry that is due at 115.
    if (!CheckInDelayRemoveList(bundle)) m_DelayRemoveList.push_back(bundle);
}

bool AssetBundleModule::CheckInDelayRemoveList(const std::shared_ptr<LoadedAB>& bundle) const {
    return std::ranges::find(m_DelayRemoveList, bundle) != m_DelayRemoveList.end();
}

void AssetBundleModule::CheckDelayRemoveAB() {
    const double now = Clocks::RealSeconds();
    const auto waiting = m_DelayRemoveList;  // what this sweep adds waits for the next
    for (const auto& bundle : std::views::reverse(waiting)) {
        if (bundle->DelayRemoveTime > now) continue;
        std::erase(m_DelayRemoveList, bundle);
        // A bundle that gained a referrer while it waited leaves the list and stays open.
        if (bundle->IsNoDependenciesBy()) RemoveAssetBundle(bundle->name);
    }
}

void AssetBundleModule::ReleaseDependenceOnChangeScene() {
    // Dropping a root reference can unload bundles and erase them from the table, so the loop
    // walks a copy. FindOpen skips those that an earlier step has already removed.
    for (const auto& [name, bundle] : std::map(m_LoadedAssetBundles)) {
        if (bundle->Type == LoadedABType::RELEASE_ROOT_ON_CHANGE_SCENE && FindOpen(name)) bundle->RemoveRootReference();
    }
}
