/*
 * Runs the start of the bundle system as one routine: file list, bundle module, patch, preload,
 * then the callback. The routine starts the patch downloads, but the late-frame step finishes
 * them: it records each stored bundle and takes it out of m_ABDownloading. The routine waits on
 * the length of that list, so a patch moves on only while both run. ResetDownload therefore stops
 * the routine and empties the list together.
 */
#include "launch/update/bundle_load_manager.h"

#include "core/app_const.h"
#include "core/bundles/asset_bundle_module.h"
#include "launch/client.h"
#include "launch/files/cache_stream.h"
#include "launch/launch_boxes.h"
#include "launch/string_const.h"
#include "launch/update/resource_update_module.h"
#include "platform/assets/bundle_names.h"
#include "platform/base/strings.h"
#include "platform/os/clocks.h"
#include "services/my_component_ctrl.h"

using namespace engine;
using Module = ResourceUpdateModule;

namespace {

const RegisterComponent<BundleLoadManager> kBundleLoadManagerType("BundleLoadManager");

std::string_view AfterLastSlash(std::string_view path) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name comes back.
    return path.substr(path.rfind('/') + 1);
}

/// A start that no update screen has prepared runs from the package as it is.
void UsePackageUnlessDecided() {
    if (Module::GetClientVersionType() != ClientVersionNewType::None) return;
    Module::SetClientVersionType(ClientVersionNewType::SPathNew);
    Module::LoadSPathABManifestFile();
}

}  // namespace

Ref<BundleLoadManager> BundleLoadManager::m_instance;
const ClassState BundleLoadManager::kClassState(m_instance);

Ref<BundleLoadManager> BundleLoadManager::GetInst(const Ref<GameObject>& parent) {
    // The parent matters only to the call that creates the component; later calls ignore it.
    if (!m_instance)
        m_instance = MyComponentCtrl::Attach<BundleLoadManager>("_BundleLoadManager", false, parent, true, true);
    return m_instance;
}

void BundleLoadManager::ABLoadMgrInit(std::function<void()> onReady) {
    // A second call replaces a start that is under way instead of running beside it.
    ResetDownload();
    StartRoutine(Initialize(std::move(onReady)));
}

void BundleLoadManager::ResetDownload() {
    // A routine left running would take the emptied list for a finished patch and go on to the
    // next step.
    StopAllRoutines();
    m_ABDownloading.clear();
    m_Progress = {};
}

std::string BundleLoadManager::RealDownloadUrl() const {
    const std::string& url = Single<UpdateState>().Url;
    return url.empty() ? Module::SPath_Url() : url;
}

float BundleLoadManager::LoadedProcess() {
    return m_instance ? m_instance->m_Progress.GetFraction() : 0;
}

Routine BundleLoadManager::Initialize(std::function<void()> onReady) {
    Log::Info("[BundLoad]Initialize IsMiniClient:{0}", Module::IsMiniClient());
    // Without an update module the file list and the patch are skipped, and the bundles are used
    // as they are.
    const Ref<Module> update = Module::GetInst();
    if (!update) UsePackageUnlessDecided();
    AssetBundleModule::SetSourceAssetBundleURL(RealDownloadUrl());

    // Asked once and handed on to UpdateBundles, so that both steps act on the same answer.
    const bool needUpdate = Module::IsServerNewer() || Module::IsMiniClient();
    // A download folder without a file list needs one even when the server has nothing newer.
    if (update && (needUpdate || !Module::ExistsDPathFileList())) {
        update->TryDownloadFileTxt(true);
        co_await WaitUntil([] { return Module::IsFileListMd5Ok(); });
    }

    AssetBundleModule::Initialize();
    const Ref<AssetBundleModule> bundles = AssetBundleModule::GetInst();
    co_await WaitUntil([&] { return static_cast<bool>(bundles->GetAssetBundleManifestObject()); });
    if (update) co_await UpdateBundles(needUpdate);

    // The flag is shared because the preload is a routine of the bundle module: it may still call
    // back after ResetDownload has stopped this one.
    const auto isPreloaded = std::make_shared<bool>(false);
    const RoutineHandle preload =
        bundles->StartRoutine(bundles->PreloadOnStart([isPreloaded] { *isPreloaded = true; }));
    co_await WaitFor(preload);
    if (!*isPreloaded) co_return;  // the bundle module was reset meanwhile

    if (onReady) onReady();
    // The game can run without the promotion; the next start then finishes the update again.
    RunGuarded("promoting the update", Module::RefreshDPathManifestFileAndClientJson);
    Log::Info("[BundleLoad]Initialize finish.");
    CacheStream::Clear();
}

Routine BundleLoadManager::UpdateBundles(bool needUpdate) {
    const Ref<Module> update = Module::GetInst();
    Module::CheckLocalPathABFileList();
    co_await WaitForEndOfFrame();

    // An unchanged version still downloads when the local check leaves bundles to update.
    if (needUpdate || !Module::NeedUpdateABFileList().empty()) {
        Module::ChangeUIState(UIResUpdateStateEnum::ResUpdating);
        update->CheckPatchABFileDiff();
        co_await WaitUntil([&] { return update->IsContinueDownloadABFile(); });
        co_await TryDownLoadPatchAB();
    }
    Module::ChangeUIState(UIResUpdateStateEnum::LoadResource);
    Module::SetUIText(StringConst::GetText(StringConst::kLoading));
    Module::SetPatchFileListToDPath();
    // Cleared once the patch is through. While the flag stands, Initialize takes the update path,
    // so a mini client that is stopped midway goes through it again.
    Module::SetIsMiniClient(false);
}

Routine BundleLoadManager::TryDownLoadPatchAB() {
    // A copy of its own, as the loop below waits over many frames while it walks the names.
    const std::vector<std::string> m_patchABPaths = Module::PatchABFileDiffList();
    if (m_patchABPaths.empty()) co_return;
    Routine withdrawal =
        LaunchBoxes::StoreUntilDone(OrvoFramework::AppConst::FilesTextVerifyName, Module::WithdrawPatchFilesFromVerify);
    // Must end before the first download: DownloadingUpdate adds finished names to the verify
    // list, and a late withdrawal could take them out again.
    co_await withdrawal;

    // The clock starts here, so the time spent on the withdrawal does not lower the first speed.
    m_Progress = PatchProgress(Module::NeedDownLoadAllSize(), Clocks::RealSeconds());
    m_Share = KavoGame::Network::LineShare(Client::ResourceClientInfo().LeastDownloadRate, m_MaxDownloadNum);
    for (const std::string& name : m_patchABPaths) {
        // The allowance can fall below the number that is running. With 10 running and 4 allowed,
        // the next download starts when 3 are left.
        co_await WaitUntil([this] { return m_ABDownloading.size() < m_Share.Allowed(); });
        StartDownload(name);
    }
    // The loop ends when the last download has started, not when it is stored.
    co_await WaitUntil([this] { return m_ABDownloading.empty(); });
}

void BundleLoadManager::StartDownload(const std::string& name) {
    // A moment noted for an earlier download of this name would make the new one count as stored
    // too soon.
    m_ABNameAndDownLoadTime.erase(name);
    AssetBundleModule::GetInst()->DownLoadAssetBundle(name, nullptr);
    m_ABDownloading.push_back(name);
}

// True means that the bundle is finished: the module lists it and its storing has been noted since
// StartDownload.
bool BundleLoadManager::CheckNeedDownLoadPatchAB(const std::string& name) const {
    // A reset of the bundle module empties its list too, so only a stored file counts as finished.
    return AssetBundleModule::GetInst()->IsInDownLoadList(name) && m_ABNameAndDownLoadTime.contains(name);
}

void BundleLoadManager::DownloadingUpdate() {
    const size_t allowed = m_Share.Allowed();
    // Judged before the finished bundles are taken out below, and also while nothing is running.
    m_Share.Judge(m_ABDownloading.size());
    if (m_Share.Allowed() != allowed) {
        Log::Info("[BundleLoad]the line brings {0} bytes a second: {1} bundles at once",
                  static_cast<std::int64_t>(m_Share.LastRate()), m_Share.Allowed());
    }
    // Stopping here also keeps the progress text from replacing the one that UpdateBundles sets
    // after the patch.
    if (m_ABDownloading.empty()) return;

    std::int64_t progressed = 0;
    bool hasRecorded = false;
    // Walks a copy, since finished names are erased from the list inside the loop.
    for (const std::string& name : std::vector(m_ABDownloading)) {
        const AssetBundleMD5* entry = Module::FindServerEntry(name);
        // A bundle without a server entry counts as 0 bytes: it still finishes, but does not move
        // the progress.
        const std::int64_t size = entry ? entry->size : 0;
        if (!CheckNeedDownLoadPatchAB(name)) {
            // The share that has arrived, turned into bytes: 0.25 of 8000 is 2000.
            progressed += static_cast<std::int64_t>(double{AssetBundleModule::GetDownLoadFileInfo(name)} * size);
            continue;
        }
        Log::Info(">>>CheckNeedLoadOtherAB {0} Loaded finished!", name);
        Module::AddToFileTxtVerify(name);
        // Finished bundles count in full here and are left out of `progressed`, so no byte is
        // counted twice.
        m_Progress.AddFinished(size);
        std::erase(m_ABDownloading, name);
        hasRecorded = true;
    }
    // A record that is lost costs only a second download.
    if (hasRecorded) RunGuarded("recording the downloaded bundles", Module::SaveFileTxtVerify);

    if (m_Progress.Tick(progressed, Clocks::RealSeconds())) {
        const std::string status = Format(StringConst::GetText(StringConst::kUpdatingSize), m_Progress.GetSizeText());
        Module::SetUIText(status, m_Progress.GetSpeedText());
    }
}

Ref<GameObject> BundleLoadManager::InstantiateObject(const Ref<GameObject>& prefab, std::string name,
                                                     const Ref<Transform>& parent) {
    const Ref<GameObject> object = prefab ? Instantiate(*prefab, parent) : nullptr;
    if (!object) return nullptr;
    object->SetName(std::move(name));
    // Undoes whatever scale, position and rotation the template carries.
    object->transform().SetLocalScale(Vector3::One());
    object->transform().SetLocalPosition(Vector3::Zero());
    object->transform().SetLocalRotation(Quaternion::Identity());
    return object;
}

std::string BundleLoadManager::FullABNameToShortABName(std::string_view fullName) {
    return ReplaceAll(AfterLastSlash(fullName), BundleNames::kSuffix, "");
}

std::string BundleLoadManager::FullAssetNameToShortAssetName(std::string_view fullName) {
    const std::string_view fileName = AfterLastSlash(fullName);
    // Only the last extension goes: "a/Icon.big.png" gives "Icon.big". A name without a dot stays
    // whole.
    return std::string(fileName.substr(0, fileName.rfind('.')));
}
