#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/asset_bundle.h"
#include "platform/scene/common.h"

class AssetLoad;
class LoadedAB;

/// How long an open bundle stays open.
enum class LoadedABType {
    NONE,
    RESIDENT,                      // until the bundle module is reset
    RELEASE_ROOT_ON_CHANGE_SCENE,  // at least until the next scene switch that cleans up
    UNLOAD_BY_DEPENDENCES,         // while it has referrers
};

/// Whether a release during a scene switch that cleans up unloads at once.
enum class AssetBundleReleaseMode { IMMEDIATELY, DELAY };

using AssetBundleLoadCallBack = std::function<void(LoadedAB&)>;
using AssetLoadCallBack = std::function<void(Ref<engine::Object>)>;

/// One open bundle: who holds it, and the assets loaded from it. A referrer is the name of a bundle that depends on
/// it, a caller's own key, or the root key for requests that name no owner.
class LoadedAB : public std::enable_shared_from_this<LoadedAB> {
public:
    LoadedAB(std::shared_ptr<engine::AssetBundle> bundle, const std::string& referrer, LoadedABType _eType);

    void AddDependenciesBy(const std::string& key);
    /// The last referrer to go releases the bundle, at once or through the delayed list.
    void RemoveDependenciesBy(const std::string& key);
    /// Ends the hold that lasts until a scene change.
    void RemoveRootReference();
    bool IsNoDependenciesBy() const { return m_kDependenciesBy.empty(); }
    bool HasReferrer(const std::string& key) const;

    /// Names ignore case.
    Ref<engine::Object> GetAsset(const std::string& _sAssetName,
                                 engine::ObjectKind _Type = engine::ObjectKind::Of<engine::Object>());
    /// Answers at once from the cache and gives none, or gives a load for the caller to poll. Asking for a sprite
    /// loads every sprite of the bundle.
    std::shared_ptr<AssetLoad> GetAssetAsync(const std::string& _sAssetName, AssetLoadCallBack _kCallBack,
                                             engine::ObjectKind _Type);
    /// The first asset under a name stays.
    void CacheAsset(const std::string& _sAssetName, const Ref<engine::Object>& asset);
    void LoadAllAssets();

    /// Unless `ignoreDepend`, it also lets go of the bundles it depends on.
    void Unload(bool ignoreDepend);

    const std::string name;
    LoadedABType Type;
    /// Whether unloading destroys the loaded assets.
    bool UnloadMode = true;
    /// In real seconds since the start: from when a sweep may unload it.
    double DelayRemoveTime = 0;

private:
    Ref<engine::Object> FindCached(const std::string& _sAssetName) const;
    void CacheAssets(const std::vector<Ref<engine::Object>>& assets);
    void Release();

    std::shared_ptr<engine::AssetBundle> m_kBundle;
    std::unordered_map<std::string, Ref<engine::Object>> m_kObjects;
    std::vector<std::string> m_kDependenciesBy;  // the root key at most once, any other once per reference
    int m_iRootReferenceCount = 0;
};
