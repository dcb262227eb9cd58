#pragma once

#include "core/bundles/loaded_ab.h"

/// Gets all that a load returned, and answers the requesters with the one they asked for.
using AssetLoadCacheCallBack =
    std::function<void(const std::vector<Ref<engine::Object>>& assets, const AssetLoadCallBack& answer)>;

/// One pending load from an open bundle, shared by all who ask for that asset meanwhile.
class AssetLoad {
public:
    AssetLoad(const std::string& _sAssetName, engine::AssetBundle& _kBundle, engine::ObjectKind _Type,
              AssetLoadCallBack _kCallBack, AssetLoadCacheCallBack _kCacheCallBack);
    /// Loads all assets of that kind.
    AssetLoad(engine::AssetBundle& _kBundle, engine::ObjectKind _Type, AssetLoadCallBack _kCallBack,
              AssetLoadCacheCallBack _kCacheCallBack);

    void AddCallBack(AssetLoadCallBack _kCallBack) { m_kAssetCallBack.push_back(std::move(_kCallBack)); }
    bool IsDone() const { return m_kAssetBundleRequest->IsDone(); }
    /// A callback that fails is logged, and the others still run.
    void OnFinish();

private:
    std::shared_ptr<engine::AssetRequest> m_kAssetBundleRequest;
    std::vector<AssetLoadCallBack> m_kAssetCallBack;
    AssetLoadCacheCallBack m_kCacheAssetCallBack;
};
