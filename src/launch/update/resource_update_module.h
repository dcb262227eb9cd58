#pragma once

#include "launch/update/update_state.h"

/// The data side of the hot update: which of the two roots each bundle is read from, and the storing of downloads.
class ResourceUpdateModule {
public:
    /// Follows the name of a downloaded file that has not taken the old one's place yet.
    static constexpr std::string_view TheNewString = "New";

    /// The package root and the download root, each ending in "/".
    static std::string SPath_Url();
    static std::string DPath_Url();
    static std::string DPath_Url_WithPlatformName();

    static ClientVersionNewType GetClientVersionType();
    static void SetClientVersionType(ClientVersionNewType type);
    static void ChangeClientVersion2ServerNew();

    /// Read a root's manifest; false, after logging, when that fails.
    static bool LoadSPathABManifestFile();
    static bool LoadDPathABManifestFile();
    /// The manifest that the bundle module starts with. None means that it must be downloaded.
    static Ref<engine::AssetBundleManifest> GetMainBundleManifest();
    static bool IsManifestName(std::string_view bundleName);
    /// Gives the name it was stored under, or, unless the server is newer, an empty one.
    static std::string SaveNetAssetBundleManifestToCache(engine::ByteView bytes);

    /// The root that a bundle is read from.
    static std::string GetDataReadPath(const std::string& bundleName);
    /// Null when the server's file list lacks the bundle.
    static const AssetBundleMD5* FindServerEntry(const std::string& bundleName);
    /// Into the platform folder of the download root. Throws on a name that leads out of it.
    static void SaveBytesToFile(const std::string& name, engine::ByteView bytes);
};
