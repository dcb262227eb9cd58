#pragma once

#include <optional>

#include "launch/config/group_config.h"
#include "launch/download/http_downloader.h"

/// Fetches the configuration files from the file server's mirrors, and decides between a patch and a new client.
/// Its routines run on their caller's component.
class LaunchManager {
public:
    static LaunchManager& Instance() { return Single<LaunchManager>(); }

    /// Loads the configuration and chooses the server group. `IsGetGroupOk` tells whether the launch may go on.
    Routine Connect();
    /// Brings the bundles up to date and starts them. It never ends for a client whose version is not served.
    Routine Download();
    /// Before an account login: `IsRecheckOk` is false afterwards when there are newer bundles.
    Routine ReCheckResUpdate();

    /// Whether `Download` has stopped at the server-closed notice.
    bool IsShowCloseServerNotice() const { return m_IsShowCloseServerNotice; }

    bool IsGetGroupOk = false;
    bool IsRecheckOk = true;

private:
    // These steps of `Connect` clear `m_IsLoaded` when the launch cannot go on.
    Routine LocateChannel();
    Routine LoadProducts();
    Routine LocateGroup();
    Routine SwitchGroupForReview();

    Routine DownloadAndLoadServerList();
    Routine DownloadAndLoadNoticeFile();
    Routine DownloadAndLoadDebugFile();
    Routine DownloadAndLoadWebconfig();
    std::string InGroupFolder(std::string_view file) const;

    Routine DownloadAndLoad(std::string file, JsonConfigBase& config, const char* failureLog);
    /// Asks the player to try again until the file has come.
    Routine Fetch(std::string file, bool isProductConfig);
    /// Under a package with a key, whether the signature beside the file that has just come vouches for it.
    Routine CheckSignature(std::string file, std::string stamp, bool& isSigned);
    /// Of the last fetch; none when the package lacks the file.
    std::optional<Bytes> GetDownloadBytes() const;
    void LoadFetched(const std::string& file, JsonConfigBase& config, const char* failureLog);

    Routine DownloadPatchFiles(std::string group, bool isDownLoadClientVersionFile);
    Routine DownloadTotalBinary(std::string url);
    std::string FullClientUrl() const;
    /// False when the server list names an address that is refused.
    bool SetPatchDownloadUrl(const std::string& group) const;
    bool CheckNeedShowCloseServerNotice();

    GroupConfig::Group _group;
    /// One for all files of a run, so that they share what it has learnt about the mirrors.
    std::shared_ptr<KavoGame::Network::HttpDownloader> _downloader;
    /// The files come from the package's archive instead of the network.
    bool isReadLocalServerJson = false;
    std::optional<Bytes> localServerJsonTempBuff;
    bool m_IsLoaded = false;  // the file fetched last
    /// The mirror that the server list in use came from; empty when it came from the package.
    std::string m_ServerListSource;
    bool m_IsShowCloseServerNotice = false;
};
