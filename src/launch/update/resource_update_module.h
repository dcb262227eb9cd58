#pragma once

#include <functional>
#include <optional>

#include "launch/download/deadline.h"
#include "launch/screens/res_update_state.h"
#include "launch/update/update_state.h"

class UI_ResUpdate_Panel_Update;
namespace engine {
class DraftFile;
}

/// The data side of the hot update: the local version, the file lists, and which of the two roots each bundle is read
/// from. The component lives from the launcher scene until the game is entered, and owns the update screen and the
/// downloads of lists. The static members work on `UpdateState`, and go on working after it.
class ResourceUpdateModule : public Component {
public:
    /// Follows the name of a downloaded file that has not taken the old one's place yet.
    static constexpr std::string_view TheNewString = "New";
    /// The client runs for a store's review. Once set, it stays.
    static bool ReviewMode;

    /// None before the launcher has made it, and after `ReleaseModule`.
    static Ref<ResourceUpdateModule> GetInst() { return m_Instance; }
    /// Closes the update screen and destroys the module.
    void ReleaseModule();

    // The update screen. These do nothing while none is open.

    static Ref<UI_ResUpdate_Panel_Update> GetScreen();
    static void ChangeUIState(UIResUpdateStateEnum state);
    static void SetUIText(const std::string& description, const std::string& detail = {});
    static void SetLoadingImageState(int buttonType, const std::string& url_1, const std::string& url_2);
    static void CloseUpdateUI();
    /// Starts the whole launch again.
    static void ReConnectServerAndDownload();
    /// Starts it again from the version decision on.
    static void ReDownload();

    // The steps that the launch starts, and the flags that tell it of their ends.

    void TryDownloadClientVersionFile();
    bool isClientFileDown = false;
    void StartCheckABFile();
    bool isDown = false;
    void TryDownloadFileTxt(bool resetErrorCount);
    static bool IsFileListMd5Ok();
    /// Builds the patch list, and asks the player when it is large.
    void CheckPatchABFileDiff();
    bool IsContinueDownloadABFile() const { return m_IsContinueDownloadABFile; }

    // The cache.

    /// Asks, and on OK wipes the cache and starts the launch again.
    static void DeleteLocalCacheDialog(bool isLogin);
    /// Leaves subfolders, whose bundles no list vouches for any more. False, after logging, when files remain.
    static bool DeleteLocalCache();

    // Roots.

    /// The package root and the download root, each ending in "/".
    static std::string SPath_Url();
    static std::string DPath_Url();
    static std::string DPath_Url_WithPlatformName();
    static std::string DPath_Url_WithPlatformNameWithBackSlant() { return DPath_Url_WithPlatformName() + "/"; }
    /// The root that a bundle is read from.
    static std::string GetDataReadPath(const std::string& bundleName);
    /// A file of the download root's platform folder. Throws on a name that leads out of it.
    static std::filesystem::path CachedFile(std::string_view name);
    static void SaveBytesToFile(const std::string& name, engine::ByteView bytes);
    /// Puts a downloaded file, written as it came and checked, in the place of `name`, as `SaveBytesToFile` does.
    static void StoreDraft(const std::string& name, engine::DraftFile& draft);

    // Versions and manifests.

    static ClientVersionNewType GetClientVersionType();
    static void SetClientVersionType(ClientVersionNewType type);
    static void ChangeClientVersion2ServerNew();
    static bool IsServerNewer();
    /// The package lacks most bundles, and they have not all been downloaded yet.
    static bool IsMiniClient();
    static void SetIsMiniClient(bool isMini);
    static std::optional<std::string> LoadVersionFileFromCacheJsonFile();

    /// Read a root's manifest; false, after logging, when that fails.
    static bool LoadSPathABManifestFile();
    static bool LoadDPathABManifestFile();
    /// The manifest that the bundle module starts with. None means that it must be downloaded.
    static Ref<engine::AssetBundleManifest> GetMainBundleManifest();
    static bool IsManifestName(std::string_view bundleName);
    /// Gives the name it was stored under, or, unless the server is newer, an empty one.
    static std::string SaveNetAssetBundleManifestToCache(engine::ByteView bytes);
    /// Makes a finished update the one that the next start finds. The resident bundles must be open.
    static void RefreshDPathManifestFileAndClientJson();

    // File lists.

    /// A cached list that has failed its check counts as absent.
    static bool ExistsDPathFileList() { return IsFileListMd5Ok(); }
    static const FileList& ServerABFileList() { return State().m_ABFileList_Server; }
    /// Null when the server's file list lacks the bundle.
    static const AssetBundleMD5* FindServerEntry(const std::string& bundleName);
    /// Reloads the package's list and the verify list.
    static void ReadFileListJsonVerify();
    /// Takes a bundle that was checked against the server's list and stored. `SaveFileTxtVerify` writes the list.
    static void AddToFileTxtVerify(const std::string& name);
    static void SaveFileTxtVerify();
    /// Stops vouching for the files that the patch is about to replace. Throws when that cannot be written.
    static void WithdrawPatchFilesFromVerify();
    /// Whether the package's copy, or the downloaded one, is current.
    static bool CheckABFileExistAndMD5(const std::string& name, bool isDPath);
    /// Sorts every bundle: read from the package, read from the download folder, or to be downloaded.
    static void CheckLocalPathABFileList();
    static bool CheckCanLoadFromSPath(const std::string& name) {
        return State().m_LoadFromSPathABFileList.contains(name);
    }
    static bool CheckCanLoadFromDPath(const std::string& name) {
        return State().m_LoadFromDPathABFileList.contains(name);
    }
    static const std::vector<std::string>& NeedUpdateABFileList() { return State().m_NeedUpdateABFileList; }
    static const std::vector<std::string>& PatchABFileDiffList() { return State().m_PatchABFileDiffList; }
    static std::int64_t NeedDownLoadAllSize() { return State().NeedDownloadSize; }
    static void SetPatchFileListToDPath();

private:
    static UpdateState& State() { return Single<UpdateState>(); }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void OpenUpdateScreen();
    Routine LoadLoginScene();
    static void StopLaunch();
    /// False when the package is unusable.
    static bool ReadLocalState(bool trustsCache);
    static void OnClearCacheConfirmed(bool isLogin);
    Routine ResetAndRestart();

    /// Wipes the cache of an earlier package. False when such a cache could not be removed.
    static bool CheckIsNewSetup();
    /// False when the package has no version. A cache that could not be wiped is not to be believed.
    static bool ReadLocalVersinFile(bool trustsCache);
    static void ReadCachedVersion();
    static void PromoteClientJson();
    Routine DownloadClientVersionFile();

    /// How one fetch of the file list and of the two files that vouch for it ended.
    struct FileListFetch {
        /// The file whose transfer failed, for the box to name; empty when every file came.
        std::string failedFile;
        /// A signature came and was refused, which another try would not mend.
        bool isRefused = false;
    };

    /// Asks the player to try again until the version bundle `name`, of the server's platform folder, is in `bytes`.
    static Routine DownloadAndWriteToFile(std::string name, Bytes& bytes);
    /// One try at a file of the platform folder that ends by the deadline.
    static Routine FetchPlatformFile(std::string name, Bytes& bytes, KavoGame::Network::Deadline round,
                                     std::string& failedFile);
    /// Fetches the list until it checks. A round of tries ends at the box within the deadline, and the player's
    /// answer begins the next.
    Routine DoDownloadFileTxt();
    Routine DownloadFileListOnce(KavoGame::Network::Deadline round, FileListFetch& outcome);
    /// Makes the cached list the server list, if it matches its digest file.
    static void TryCheckFileTxt();
    static void ReadFileListJson(FileList checked);
    static void CopyFilsTextToFilesTextVerity();
    void ContinueDownload();

    static Ref<ResourceUpdateModule> m_Instance;
    static bool isFirst;  // the login scene has not been loaded yet
    static const engine::ClassState kClassState;

    Ref<UI_ResUpdate_Panel_Update> m_UI_Ctrl;
    RoutineHandle m_FileListDownload;
    int m_TryCheckFileTxt_ErrorCount = 0;
    bool m_IsContinueDownloadABFile = false;
};
