#include "core/bundles/asset_load.h"

using namespace engine;

AssetLoad::AssetLoad(const std::string& assetName, AssetBundle& bundle, ObjectKind kind, AssetLoadCallBack callback,
                     AssetLoadCacheCallBack cacheCallback)
    : m_kAssetBundleRequest(bundle.LoadAssetAsync(assetName, kind)),
      m_kAssetCallBack{std::move(callback)},
      m_kCacheAssetCallBack(std::move(cacheCallback)) {}

AssetLoad::AssetLoad(AssetBundle& bundle, ObjectKind kind, AssetLoadCallBack callback,
                     AssetLoadCacheCallBack cacheCallback)
    : m_kAssetBundleRequest(bundle.LoadAllAssetsAsync(kind)),
      m_kAssetCallBack{std::move(callback)},
      m_kCacheAssetCallBack(std::move(cacheCallback)) {}

void AssetLoad::OnFinish() {
    m_kCacheAssetCallBack(m_kAssetBundleRequest->assets, [this](const Ref<Object>& asset) {
        for (const AssetLoadCallBack& callback : std::exchange(m_kAssetCallBack, {})) {
            RunGuarded("[UpdateAssetLoad]", [&] { callback(asset); });
        }
    });
}
