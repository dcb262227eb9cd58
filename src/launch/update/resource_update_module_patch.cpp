// Which bundles are current, and the patch that brings the others.
#include <algorithm>

#include "core/bundles/asset_bundle_module.h"
#include "launch/config/web_config.h"
#include "launch/files/md5_job.h"
#include "launch/notices/notice_config.h"
#include "launch/string_const.h"
#include "launch/update/patch_progress.h"
#include "launch/update/resource_update_module.h"
#include "platform/assets/bundle_names.h"
#include "platform/base/strings.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"
#include "services/language/language_mgr.h"

using namespace engine;
using Module = ResourceUpdateModule;

namespace {

/// In the data folder, it selects the comparison by sources as `download_ab_v2` does.
constexpr const char* kSecondMethodMarker = "ab.tmp";

enum class ABFileMD5State { ExistAndMD5Same, ExistAndMD5Diff, FileNotExist, MD5NotExit };
using enum ABFileMD5State;

const AssetBundleMD5* FindLocalEntry(const std::string& name, bool isDPath) {
    const UpdateState& state = Single<UpdateState>();
    const FileList& list = isDPath ? state.m_ABFileList_Verify : state.m_ABFileList_SPath;
    const auto found = list.find(name);
    return found == list.end() ? nullptr : &found->second;
}

/// Compares the digests of the bundle's file.
ABFileMD5State CheckABFileMD5State(const std::string& name, bool isDPath) {
    const AssetBundleMD5* local = FindLocalEntry(name, isDPath);
    if (!local && !isDPath) return FileNotExist;
    const std::string digest = local ? local->MD5 : MD5Job::GenerateFileMD5Cached(Module::CachedFile(name));
    if (digest.empty()) return FileNotExist;

    const AssetBundleMD5* server = Module::FindServerEntry(name);
    if (!server) return MD5NotExit;
    return EqualsIgnoreCase(server->MD5, digest) ? ExistAndMD5Same : ExistAndMD5Diff;
}

/// Compares the digests of its sources, so that a bundle rebuilt from the same ones is not downloaded again.
ABFileMD5State CheckABFileMD5StateV2(const std::string& name, bool isDPath) {
    const AssetBundleMD5* local = FindLocalEntry(name, isDPath);
    if (!local) {
        if (isDPath) Log::Error("[CheckABFileMD5StateV2]state error");
        return FileNotExist;
    }
    const AssetBundleMD5* server = Module::FindServerEntry(name);
    if (!server) return MD5NotExit;

    const bool hasSameAssets = server->assetsMD5 == local->assetsMD5;
    const bool hasSameFile = server->MD5 == local->MD5;
    if (!hasSameAssets || !hasSameFile) {
        Log::Info("[CheckABFileMD5StateV2]file:{0} ,ServerAssetsMD5:{1} ,ClientAssetsMD5:{2}, {3}", name,
                  server->assetsMD5, local->assetsMD5, hasSameAssets);
        Log::Info("[CheckABFileMD5StateV2]file:{0} ,ServerMD5:{1} ,ClientMD5:{2}, {3}", name, server->MD5, local->MD5,
                  hasSameFile);
        Log::Info("[CheckABFileMD5StateV2]size:{0}M", server->size / kMebibyte);
    }
    return hasSameAssets ? ExistAndMD5Same : ExistAndMD5Diff;
}

/// Whether the download folder holds a file of the size that was recorded for it.
bool HasRecordedSize(const std::string& name) {
    const AssetBundleMD5* recorded = FindLocalEntry(name, true);
    return !recorded || (recorded->size > 0 && AssetBundleMD5::GetFileSize(Module::CachedFile(name)) == recorded->size);
}

/// The server's bundles, without the variants for other languages and configurations.
std::vector<std::string> ListNewestBundles() {
    AssetBundleModule& bundles = *AssetBundleModule::GetInst();
    bundles.GetLanguageGameSetting();
    std::vector<std::string> names;
    for (const auto& [name, entry] : Module::ServerABFileList()) {
        const std::string extension = name.substr(std::min(name.rfind('.'), name.size()));
        const auto isOf = [&](const std::string& variant) { return !variant.empty() && Contains(extension, variant); };
        if (extension == BundleNames::kSuffix || isOf(bundles.GetLanguageVariantName()) ||
            isOf(bundles.GetConfigVariantName())) {
            names.push_back(name);
        }
    }
    return names;
}

}  // namespace

bool Module::CheckABFileExistAndMD5(const std::string& name, bool isDPath) {
    if (isDPath && !HasRecordedSize(name)) return false;
    const bool comparesSources =
        WebConfig::Instance()->download_ab_v2 == 1 || Files::Exists(Roots::Data() / kSecondMethodMarker);
    return (comparesSources ? CheckABFileMD5StateV2 : CheckABFileMD5State)(name, isDPath) == ExistAndMD5Same;
}

void Module::CheckLocalPathABFileList() {
    UpdateState& state = State();
    auto& fromPackage = state.m_LoadFromSPathABFileList = {};
    auto& fromDownloads = state.m_LoadFromDPathABFileList = {};
    auto& needed = state.m_NeedUpdateABFileList = {};
    const bool isPackageNewest = GetClientVersionType() == ClientVersionNewType::SPathNew;
    (isPackageNewest && !IsMiniClient() ? fromPackage : fromDownloads).emplace(BundleNames::kPlatform);

    const std::vector<std::string> m_NewestAllAssetPath = ListNewestBundles();
    const std::string languageSuffix = "." + LanguageMgr::Instance().Variant();
    size_t addNum = 0;
    for (const std::string& name : m_NewestAllAssetPath) {
        if (state.m_ABFileList_SPath.contains(name) && (isPackageNewest || CheckABFileExistAndMD5(name, false))) {
            fromPackage.insert(name);
        } else if (state.m_ABFileList_Verify.contains(name)) {
            if (CheckABFileExistAndMD5(name, true)) {
                fromDownloads.insert(name);
            } else {
                needed.push_back(name);
            }
        } else if (ReviewMode) {
            continue;
        } else if (!isPackageNewest || name.ends_with(languageSuffix)) {
            needed.push_back(name);
            ++addNum;
        } else {
            Log::Error("SPathNew : CheckLocalPathABFileList==>[{0}] can't find in SPath.", name);
        }
    }
    Log::Info(
        "=================CheckLocalPathABFileList OK: "
        "Count[SPath:{0},DPath:{1},addNum:{2},updateNum:{3},all:{4}]=================",
        fromPackage.size(), fromDownloads.size(), addNum, needed.size() - addNum, m_NewestAllAssetPath.size());
}

void Module::CheckPatchABFileDiff() {
    UpdateState& state = State();
    m_IsContinueDownloadABFile = false;
    state.m_PatchABFileDiffList = state.m_NeedUpdateABFileList;
    state.NeedDownloadSize = 0;

    const bool comesFromPackage = GetClientVersionType() == ClientVersionNewType::ServerNew_SPath;
    size_t updateNum = 0;
    for (const std::string& name : state.m_PatchABFileDiffList) {
        state.NeedDownloadSize += state.m_ABFileList_Server.at(name).size;
        if (FindLocalEntry(name, !comesFromPackage)) ++updateNum;
    }
    Log::Info("----------------------CheckPatchABFileDiff List:addNum[{0}],updateNum[{1}]----------------------",
              state.m_PatchABFileDiffList.size() - updateNum, updateNum);

    const auto mebibytes = static_cast<float>(state.NeedDownloadSize / kMebibyte);
    if (state.NeedDownloadSize < kMebibyte) {
        m_IsContinueDownloadABFile = true;
        return;
    }

    NoticeConfig& notices = NoticeConfig::Instance();
    const auto onAgreed = [self = Ref(this)](const Ref<GameObject>&) {
        NoticeConfig::Instance().CloseNoticeUI();
        if (self) self->ContinueDownload();
    };
    const std::string label = Format(StringConst::GetText(StringConst::kUpdatingSize), Format("{0:0.00}M", mebibytes));
    const bool isAsking = notices.CheckNoticeExist(NoticeInfoType::UpdateNotice) &&
                          notices.ShowNoticeUI(NoticeInfoType::UpdateNotice, onAgreed, label, Format("{0}", mebibytes));
    if (!isAsking) ContinueDownload();
}

void Module::ContinueDownload() {
    m_IsContinueDownloadABFile = true;
    ChangeUIState(UIResUpdateStateEnum::ResUpdating);
    SetUIText(StringConst::GetText(StringConst::kUpdating));
}

void Module::SetPatchFileListToDPath() {
    const std::vector<std::string> patch = std::exchange(State().m_PatchABFileDiffList, {});
    State().m_LoadFromDPathABFileList.insert(patch.begin(), patch.end());
}
