/*
 * Keeps an open bundle for as long as something refers to it, and caches the assets read from it.
 * Referrers are keys: the names of dependent bundles, a caller's own key, or the shared root key.
 * When the last one goes, Release has the module unload the bundle or put it on the delayed list,
 * whose sweep checks the referrers again. Assets are cached by lower-case name, so a repeated
 * request can be answered without a new AssetLoad.
 */
#include "core/bundles/loaded_ab.h"

#include <algorithm>

#include "core/bundles/asset_bundle_log.h"
#include "core/bundles/asset_bundle_module.h"
#include "core/bundles/asset_load.h"
#include "platform/base/strings.h"
#include "platform/os/clocks.h"
#include "platform/render/textures/sprite.h"

using namespace engine;
using enum LoadedABType;

namespace {

bool IsRootKey(const std::string& key) {
    return key == AssetBundleModule::RootReference;
}

// Needs the immediate mode and a hook that reports a clean-up under way. Without the hook,
// releases are delayed.
bool UnloadsAtOnce() {
    const auto& isCleaningUp = Single<BundleHooks>().isCleaningUp;
    return AssetBundleModule::ReleaseMode == AssetBundleReleaseMode::IMMEDIATELY && isCleaningUp && isCleaningUp();
}

}  // namespace

LoadedAB::LoadedAB(std::shared_ptr<AssetBundle> bundle, const std::string& referrer, LoadedABType _eType)
    : name(bundle->GetName()), Type(_eType), m_kBundle(std::move(bundle)) {
    AddDependenciesBy(referrer);
    // The extra root reference holds the bundle until the scene changes, even after its first
    // referrer has let go.
    if (Type == RELEASE_ROOT_ON_CHANGE_SCENE) AddDependenciesBy(AssetBundleModule::RootReference);
    AssetBundleLog::add("open", name);
}

bool LoadedAB::HasReferrer(const std::string& key) const {
    return std::ranges::find(m_kDependenciesBy, key) != m_kDependenciesBy.end();
}

// Ordinary keys are listed once per call, so a key added twice must be removed twice. The root key
// is listed once and counted beside the list: two root references make a count of 2 and one entry,
// which goes when the second is given back.
void LoadedAB::AddDependenciesBy(const std::string& key) {
    if (Type == RESIDENT) return;
    if (key.empty()) {
        Log::Error("[AddDependenciesBy]_sDependenciesBy is empty:{0}", name);
        return;
    }
    if (IsRootKey(key) && Type != RELEASE_ROOT_ON_CHANGE_SCENE) ++m_iRootReferenceCount;
    if (!IsRootKey(key) || !HasReferrer(key)) m_kDependenciesBy.push_back(key);
}

void LoadedAB::RemoveDependenciesBy(const std::string& key) {
    if (Type == RESIDENT) return;
    if (IsRootKey(key)) {
        // Until the scene changes, giving back a root reference has no effect on such a bundle.
        if (Type == RELEASE_ROOT_ON_CHANGE_SCENE) return;
        m_iRootReferenceCount = std::max(m_iRootReferenceCount - 1, 0);
        if (m_iRootReferenceCount == 0) std::erase(m_kDependenciesBy, key);
    } else if (HasReferrer(key)) {
        m_kDependenciesBy.erase(std::ranges::find(m_kDependenciesBy, key));
    } else {
        Log::Error("[RemoveDependecciesBy]no this dependencies by, bundle:{0}, dependencies by:{1}", name, key);
    }
    if (IsNoDependenciesBy()) Release();
}

void LoadedAB::RemoveRootReference() {
    if (Type != RELEASE_ROOT_ON_CHANGE_SCENE) {
        Log::Error("[RemoveRootReference]this LoadedAB is not RELEASE_ROOT_ON_CHANGE_SCENE type,name:{0}", name);
    }
    if (Type == RESIDENT) return;
    // The type has to change first, because RemoveDependenciesBy ignores the root key while the
    // bundle still has the old one.
    Type = UNLOAD_BY_DEPENDENCES;
    RemoveDependenciesBy(AssetBundleModule::RootReference);
}

void LoadedAB::Release() {
    const auto self = shared_from_this();  // the module's table may be the last other owner
    AssetBundleModule& module = *AssetBundleModule::GetInst();
    // A bundle with scenes is unloaded at once, whatever the release mode.
    if (m_kBundle->HasScenes()) {
        module.RemoveAssetBundle(name);
    } else if (!UnloadsAtOnce()) {
        DelayRemoveTime = Clocks::RealSeconds() + AssetBundleModule::DelayRemoveTime;
        module.DelayRemoveAssetBundle(self);
    } else if (module.CheckInDelayRemoveList(self)) {
        // The bundle is already waiting, so its time is set to one that has passed, and the next
        // sweep takes it.
        DelayRemoveTime = 0;
    } else {
        module.RemoveAssetBundle(name);
    }
}

Ref<Object> LoadedAB::FindCached(const std::string& _sAssetName) const {
    const auto found = m_kObjects.find(ToLower(_sAssetName));
    return found == m_kObjects.end() ? nullptr : found->second;
}

void LoadedAB::CacheAsset(const std::string& _sAssetName, const Ref<Object>& asset) {
    // The first asset under a name stays. "Tree" and "tree" are the same entry.
    if (asset && !FindCached(_sAssetName)) m_kObjects[ToLower(_sAssetName)] = asset;
}

void LoadedAB::CacheAssets(const std::vector<Ref<Object>>& assets) {
    for (const Ref<Object>& asset : assets) {
        if (asset) CacheAsset(asset->GetName(), asset);
    }
}

Ref<Object> LoadedAB::GetAsset(const std::string& _sAssetName, ObjectKind _Type) {
    // A sprite and its texture share a name, and the cache holds only one of the two.
    if (const Ref<Object> cached = FindCached(_sAssetName); cached && _Type.accepts(*cached)) return cached;
    // Also reached when the cached asset is of another kind. CacheAsset then keeps the old entry,
    // so such a request reads from the bundle each time.
    const Ref<Object> asset = m_kBundle->LoadAsset(_sAssetName, _Type);
    CacheAsset(_sAssetName, asset);
    return asset;
}

std::shared_ptr<AssetLoad> LoadedAB::GetAssetAsync(const std::string& _sAssetName, AssetLoadCallBack _kCallBack,
                                                   ObjectKind _Type) {
    if (FindCached(_sAssetName)) {
        // GetAsset checks the kind once more, and loads on the spot if the cached asset does not
        // fit. The null result tells the caller that the callback has already run.
        _kCallBack(GetAsset(_sAssetName, _Type));
        return nullptr;
    }

    // Holding self keeps this object alive until the load has finished, even if the module has let
    // go of it.
    const auto cacheAndAnswer = [self = shared_from_this(), _sAssetName](const std::vector<Ref<Object>>& assets,
                                                                         const AssetLoadCallBack& answer) {
        self->CacheAssets(assets);
        answer(self->FindCached(_sAssetName));
    };
    // A request for one sprite loads all the bundle's sprites and caches them by name, so later
    // sprite requests can be answered from the cache.
    if (*_Type.type == typeid(Sprite))
        return std::make_shared<AssetLoad>(*m_kBundle, _Type, _kCallBack, cacheAndAnswer);
    // Asked for by its file's whole name, "Tree.glb", an asset comes under its own, "Tree".
    const auto cacheAsAskedAndAnswer = [self = shared_from_this(), _sAssetName](const std::vector<Ref<Object>>& assets,
                                                                                const AssetLoadCallBack& answer) {
        self->CacheAssets(assets);
        if (!assets.empty()) self->CacheAsset(_sAssetName, assets.front());
        answer(self->FindCached(_sAssetName));
    };
    return std::make_shared<AssetLoad>(_sAssetName, *m_kBundle, _Type, _kCallBack, cacheAsAskedAndAnswer);
}

void LoadedAB::LoadAllAssets() {
    CacheAssets(m_kBundle->LoadAllAssets());
}

void LoadedAB::Unload(bool ignoreDepend) {
    // The dependencies must be released under this bundle's name, the key that LoadDependencies
    // used. RemoveAssetBundle passes false to have this done.
    if (!ignoreDepend) AssetBundleModule::GetInst()->ReleaseDependencies(name);
    m_kObjects.clear();
    m_kDependenciesBy.clear();
    m_kBundle->Unload(UnloadMode);
    AssetBundleLog::add("unload", name);
}
