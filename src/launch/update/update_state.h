#pragma once

#include <set>

#include "launch/update/asset_bundle_md5.h"
#include "platform/assets/asset_bundle_manifest.h"

/// Where the newest client is: in the package (S), in the download folder (D), or on the server.
enum class ClientVersionNewType { None, SPathNew, DPathNew, ServerNew_SPath, ServerNew_DPath };

inline EnumNames NamesOf(ClientVersionNewType) {
    using enum ClientVersionNewType;
    return {{"None", None},
            {"SPathNew", SPathNew},
            {"DPathNew", DPathNew},
            {"ServerNew_SPath", ServerNew_SPath},
            {"ServerNew_DPath", ServerNew_DPath}};
}

/// What the hot update has found out. A `Single`, because every bundle opened in the game is located with it, long
/// after the update screen has gone.
struct UpdateState {
    ClientVersionNewType m_ClientVersionType = ClientVersionNewType::None;
    /// The base address of patches.
    std::string Url;
    /// The server group whose patches they are, which their file list's signature must name.
    std::string Group;

    Ref<engine::AssetBundleManifest> m_SPathABManifest;
    Ref<engine::AssetBundleManifest> m_DPathABManifest;
    /// A downloaded manifest waits to take the old one's place.
    bool m_NeedRefreshDPathBundleManifestFile = false;

    /// The newest client's bundles, the package's, and those that were checked and stored in the download folder.
    FileList m_ABFileList_Server;
    FileList m_ABFileList_SPath;
    FileList m_ABFileList_Verify;
    /// The server list has matched its digest.
    bool m_IsFileListMD5Ok = false;

    std::set<std::string> m_LoadFromSPathABFileList;
    std::set<std::string> m_LoadFromDPathABFileList;
    /// Missing or out of date.
    std::vector<std::string> m_NeedUpdateABFileList;

    /// The patch under way, and its size in bytes.
    std::vector<std::string> m_PatchABFileDiffList;
    std::int64_t NeedDownloadSize = 0;
};
