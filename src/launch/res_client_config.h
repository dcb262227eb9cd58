#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/os/zip_archive.h"
#include "platform/scene/asset.h"
#include "platform/scene/common.h"

/// The settings of one package build: the packaged resource "ClientConfig", authored as "ClientConfig.client.json".
/// A text or a list that the file leaves out is none, and scripts read it as nil.
class ResClientConfig : public engine::Asset {
public:
    enum class WebServerEnum { Internal, ExternalDailyTest };

    static void Describe(Fields<ResClientConfig>& fields);

    WebServerEnum ServerType = WebServerEnum::Internal;
    std::string ConfigVariantName;
    /// One or more base addresses, separated by ";".
    std::optional<std::string> FileServerUrl;
    std::optional<std::string> TalkingDataAppID;
    int Sdkid = 0;
    /// The 8 bytes that key the link to the login and game servers.
    std::string LinkKey;
    std::optional<std::vector<std::string>> Languages;
    std::optional<std::string> BuildClientVersion;
    /// A package without the full set of bundles is a mini client.
    bool IncludeAssetBundle = false;

    // What a mirror can make the client hold, in bytes; 0 sets no bound. A bundle that the file list gives a size may
    // have that size, and any other download stops at the first bound. No entry of a bundle or archive may inflate
    // past the second.
    std::int64_t LargestDownload = std::int64_t{64} << 20;
    std::int64_t LargestInflatedEntry = engine::ZipReader::kDefaultLargestEntry;
    /// The configuration files (package, group, server list, notices, ...) are texts of a few kilobytes, so they
    /// get a bound far below a bundle's; 0 leaves them to `LargestDownload`.
    std::int64_t LargestConfigDownload = std::int64_t{1} << 20;
    /// The file list names each bundle in a line, and the version bundle holds the client's tables: each is held whole
    /// before its check, so each gets a bound that fits it; 0 leaves it to `LargestDownload`.
    std::int64_t LargestFileListDownload = std::int64_t{16} << 20;
    std::int64_t LargestVersionDownload = std::int64_t{16} << 20;

    /// The lower of a file's own bound and `LargestDownload`, where 0 sets none.
    std::int64_t WithinLargestDownload(std::int64_t own) const;

    // A download that brings fewer bytes per second than the first over a window of the second fails its try, as
    // one that stalls does, so that a server cannot hold the launch with a byte now and then; 0 sets no floor.
    std::int64_t LeastDownloadRate = 1024;
    double DownloadRateWindow = 30;
    /// The seconds from the first request of a configuration file, or of the file list with its digest and signature,
    /// to the box that offers another try, so that no mirror holds the launch longer, however it answers; 0 sets none.
    /// Bundles have the floor rate alone, since an honest one can take minutes.
    double LaunchStepDeadline = 40;

    // The bundle variants shown during a store review.
    std::optional<std::string> ReviewArtContent;
    std::optional<std::string> ReviewUI;

    // Shipped bundles are masked with the first and renamed with the second.
    int XORKey = 0;
    std::optional<std::string> DESKey;

    // With both of these, in Base64, the package's files are encrypted and stored under the names below.
    std::optional<std::string> FileDESEncryptorKey;
    std::optional<std::string> FileDESEncryptorIV;
    std::optional<std::string> encryptFileListName;
    std::optional<std::string> encryptFileListMD5Name;
    std::optional<std::string> encryptExtraName;
    std::optional<std::string> encryptPkgCustomCfgName;
    std::optional<std::string> encrypABDESName;
    std::optional<std::string> encrypServerJsonName;

    /// Base64 of the Ed25519 public key that signs the mirror's file lists. With it, no list is trusted unsigned.
    std::optional<std::string> FileListPublicKey;

    int splashType = 0;
    std::optional<std::string> SplashBgAtlas;
    int SplashBgSpriteIndex = 0;

    int isShowPrivacy = 0;
    std::string privacyDesc;
    int isShowAgeTips = 0;
    std::string ageTipsTitle;
    std::optional<std::vector<int>> ageTipsPos;
    std::string ageTipsIcon;
    std::string ageTipsContent;
};
