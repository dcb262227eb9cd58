#pragma once

#include "core/bundles/loaded_ab.h"

namespace KavoGame::Network {
class HttpDownloader;
}
namespace engine {
class DraftFile;
}

/// Opens a stored bundle: its name, referrer, lifetime and who to tell.
using DownloadCallBack =
    std::function<void(const std::string&, const std::string&, LoadedABType, AssetBundleLoadCallBack)>;

/// One bundle being fetched from the download address. Only the manifest is opened afterwards, so only its callbacks
/// ever run.
class AssetBundleDownload {
public:
    /// The transfer starts at once.
    AssetBundleDownload(std::string _sAssetBundleName, DownloadCallBack _kCallBack,
                        AssetBundleLoadCallBack _kLoadCallBack);

    /// Either may be none.
    void AddCallBack(DownloadCallBack _kCallBack, AssetBundleLoadCallBack _kLoadCallBack);
    /// Also after a failure.
    bool IsDone() const;
    float GetProgress() const;

    /// Checks the file that came and stores it. False when the transfer failed or it is not what the server lists.
    bool OnFinish();
    /// Starts again, if it has failed.
    void Retry();
    /// Gives the transfer up.
    void Clear();

    const std::string name;

private:
    void Start();
    /// Ends the download as failed, before a byte of it is fetched.
    void Refuse(const std::string& refusal);
    bool IsManifest() const;
    bool IsGenuine(const Bytes& bytes) const;
    /// A patch bundle, which only a list can vouch for.
    bool IsGenuine(const engine::DraftFile& draft) const;
    void StoreAndOpenManifest(const Bytes& bytes);

    std::string url;
    std::shared_ptr<KavoGame::Network::HttpDownloader> m_download;
    RoutineHandle m_Transfer;
    bool m_IsUnstored = false;  // the bytes came, but were refused or could not be written
    std::vector<DownloadCallBack> m_kCallBack;
    std::vector<AssetBundleLoadCallBack> m_kLoadCallBack;
};
