#pragma once

#include "core/bundles/loaded_ab.h"

/// One bundle being opened, shared by all who ask for it meanwhile. Bundles shipped in the package may be stored under
/// other names and masked; downloaded ones never are.
class AssetBundleLoad {
public:
    AssetBundleLoad(std::string _sAssetBundleName, std::string referrer, LoadedABType _eType,
                    AssetBundleLoadCallBack _kCallBack);

    /// `folder` ends with "/". A failure is logged and gives none.
    static std::shared_ptr<engine::BundleRequest> LoadAssetbundleAsync(const std::string& folder,
                                                                       const std::string& _sAssetBundleName);
    static std::shared_ptr<engine::AssetBundle> LoadAssetbundleSync(const std::string& folder,
                                                                    const std::string& _sAssetBundleName);
    /// The file that a shipped bundle is stored in. Throws when the name map lacks it or cannot be read.
    static std::string GetAssetbundleName(const std::string& _sAssetBundleName);

    /// Every referrer holds the bundle before any callback runs, so that one callback cannot release it under another.
    void AddReferrer(std::string referrer) { m_LaterReferrers.push_back(std::move(referrer)); }
    void AddCallBack(AssetBundleLoadCallBack _kCallBack);
    bool IsDone() const { return !m_Operation || m_Operation->IsDone(); }
    /// Whether the file opened. Ask once it is done.
    bool HasBundle() const { return m_Operation && m_Operation->bundle; }
    /// Makes the record of the open bundle, and hands over the requesters' callbacks.
    std::vector<AssetBundleLoadCallBack> OnFinish(std::shared_ptr<LoadedAB>& loaded);

    const std::string name;
    /// The direct ones, each in its active variant.
    std::vector<std::string> Dependeccies;

private:
    std::string m_sDependenciesBy;
    std::vector<std::string> m_LaterReferrers;
    LoadedABType m_eType;
    std::vector<AssetBundleLoadCallBack> m_kCallBack;
    std::shared_ptr<engine::BundleRequest> m_Operation;
};
