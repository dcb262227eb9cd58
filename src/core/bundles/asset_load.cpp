/*
 * Waits for one request to a bundle, then passes the result through a cache step that picks the
 * asset for the waiting callbacks.
 */
#include "core/bundles/asset_load.h"

using namespace engine;

AssetLoad::AssetLoad(const std::string& _sAssetName, AssetBundle& _kBundle, ObjectKind _Type,
                     AssetLoadCallBack _kCallBack, AssetLoadCacheCallBack _kCacheCallBack)
    : m_kAssetBundleRequest(_kBundle.LoadAssetAsync(_sAssetName, _Type)),
      m_kAssetCallBack{std::move(_kCallBack)},
      m_kCacheAssetCallBack(std::move(_kCacheCallBack)) {}

AssetLoad::AssetLoad(AssetBundle& _kBundle, ObjectKind _Type, AssetLoadCallBack _kCallBack,
                     AssetLoadCacheCallBack _kCacheCallBack)
    : m_kAssetBundleRequest(_kBundle.LoadAllAssetsAsync(_Type)),
      m_kAssetCallBack{std::move(_kCallBack)},
      m_kCacheAssetCallBack(std::move(_kCacheCallBack)) {}

void AssetLoad::OnFinish() {
    m_kCacheAssetCallBack(m_kAssetBundleRequest->assets, [this](const Ref<Object>& asset) {
        // The list is moved out before the loop, so a callback that reaches AddCallBack cannot
        // disturb the iteration, and no callback runs twice.
        for (const AssetLoadCallBack& _kCallBack : std::exchange(m_kAssetCallBack, {})) {
            RunGuarded("[UpdateAssetLoad]", [&] { _kCallBack(asset); });
        }
    });
}
