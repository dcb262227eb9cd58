// The component's life, the update screen, and the clearing of the cache.
#include "launch/update/resource_update_module.h"

#include "core/app_const.h"
#include "core/bundles/asset_bundle_module.h"
#include "core/bundles/resource_manager.h"
#include "core/game_manager.h"
#include "core/host_wiring.h"
#include "core/ui/overlays/ui_message_box_manager.h"
#include "core/ui/panel_manager.h"
#include "core/util.h"
#include "launch/client.h"
#include "launch/launch_boxes.h"
#include "launch/launch_hooks.h"
#include "launch/notices/notice_config.h"
#include "launch/screens/ui_res_update_panel_update.h"
#include "launch/string_const.h"
#include "launch/update/bundle_load_manager.h"
#include "platform/os/device.h"
#include "platform/os/draft_files.h"
#include "platform/os/files.h"
#include "platform/os/preferences.h"
#include "platform/scene/scene_manager.h"

using namespace engine;
using namespace OrvoFramework;

namespace {

const RegisterComponent<ResourceUpdateModule> kResourceUpdateModuleType("ResourceUpdateModule");

const std::string kLoginScene = "Scenes_Login";
constexpr const char* kScreenTemplate = "UIPrefab/UI_ResUpdate_Panel";

}  // namespace

bool ResourceUpdateModule::ReviewMode = false;
Ref<ResourceUpdateModule> ResourceUpdateModule::m_Instance;
// True until the first login scene is loaded; a later module in the same run finds it false.
bool ResourceUpdateModule::isFirst = true;
const ClassState ResourceUpdateModule::kClassState(ReviewMode, m_Instance, isFirst);

void ResourceUpdateModule::OnCreate() {
    // A return to the launcher from the login screen finds the earlier module still alive.
    if (m_Instance) m_Instance->ReleaseModule();
    // Set after the release, which needs the old value to reach the earlier module.
    m_Instance = this;
    KeepAcrossScenes(gameObject());

    const LaunchHooks& hooks = LaunchHooks::Get();
    hooks.StartCrashAgent(Format("chan-{0}", Client::Channel()),
                          Client::ResourceClientInfo().BuildClientVersion.value_or(""));
    hooks.InitSDK();
}

void ResourceUpdateModule::OnFirstFrame() {
    Device::Get().neverSleep = true;
    // The managers are reached through their own instances, so a launch begun by an earlier module
    // may still be under way in them. It has to stop before its unfinished files are deleted.
    StopLaunch();
    RunGuarded("removing unfinished files", [] { Files::DeleteDrafts(DPath_Url_WithPlatformName()); });
    // When the local version cannot be read, the launch ends here, with neither login scene nor
    // update screen.
    if (!ReadLocalState(CheckIsNewSetup())) return;

    PanelManager::GetInst();
    StartRoutine(LoadLoginScene());
    OpenUpdateScreen();
}

void ResourceUpdateModule::OnDestroy() {
    // The component takes its whole object with it.
    Destroy(Ref(&gameObject()));
}

void ResourceUpdateModule::ReleaseModule() {
    // The member is emptied before the screen closes, so whatever the closing sets off finds no
    // screen here.
    if (m_UI_Ctrl) std::exchange(m_UI_Ctrl, nullptr)->CloseUI();
    // A newer module may already have taken the place, and it must keep it.
    if (m_Instance.Get() == this) m_Instance = nullptr;
    StopAllRoutines();
    Destroy(Ref(this));
}

// Rebuilds the update state from nothing. `trustsCache` comes from CheckIsNewSetup on the first
// frame and from DeleteLocalCache after a wipe, so a wipe that failed passes false.
bool ResourceUpdateModule::ReadLocalState(bool trustsCache) {
    Single<UpdateState>() = {};
    if (!ReadLocalVersinFile(trustsCache)) return false;
    Client::ChannelToLocateGroup = Client::Channel();

    // Only a full client that runs from the package needs the package's manifest here; if that
    // cannot be loaded, the client is switched to the server's version.
    if (!IsMiniClient() && GetClientVersionType() == ClientVersionNewType::SPathNew) {
        if (!LoadSPathABManifestFile()) ChangeClientVersion2ServerNew();
        // Guarded, so a failure here does not keep the launch from going on.
        RunGuarded("starting the verify list", CopyFilsTextToFilesTextVerity);
    }
    return true;
}

Routine ResourceUpdateModule::LoadLoginScene() {
    // Only the first load runs in the background; a return to the launcher loads the scene
    // directly.
    if (std::exchange(isFirst, false)) {
        const auto load = Scenes().LoadSceneAsync(kLoginScene);
        co_await WaitFor(load);
    } else {
        Scenes().LoadScene(kLoginScene);
    }
}

void ResourceUpdateModule::OpenUpdateScreen() {
    const auto onCreated = [this](const Ref<GameObject>& panel) {
        m_UI_Ctrl = panel->GetComponent<UI_ResUpdate_Panel_Update>();
        // The connection is run by the screen, so it can begin only once the panel exists.
        m_UI_Ctrl->StartConnectServer();
    };
    PanelManager::CreatePanel(kScreenTemplate, onCreated, true);
}

Ref<UI_ResUpdate_Panel_Update> ResourceUpdateModule::GetScreen() {
    // Null without a module or a screen. The static setters below rely on this and then do
    // nothing.
    return m_Instance ? m_Instance->m_UI_Ctrl : nullptr;
}

void ResourceUpdateModule::ChangeUIState(UIResUpdateStateEnum state) {
    if (const auto screen = GetScreen()) screen->ChangeState(state);
}

void ResourceUpdateModule::SetUIText(const std::string& description, const std::string& detail) {
    if (const auto screen = GetScreen()) screen->SetText(description, detail);
}

void ResourceUpdateModule::SetLoadingImageState(int buttonType, const std::string& url_1, const std::string& url_2) {
    if (const auto screen = GetScreen()) screen->SetLoadingImageState(buttonType, url_1, url_2);
}

void ResourceUpdateModule::CloseUpdateUI() {
    // A screen is only found through m_Instance, so the instance needs no test of its own.
    if (GetScreen()) std::exchange(m_Instance->m_UI_Ctrl, nullptr)->CloseUI();
}

void ResourceUpdateModule::ReConnectServerAndDownload() {
    const auto screen = GetScreen();
    if (!screen) return;
    // Must come before the new connection: it stops the screen's routines, and in the other order
    // it would end the one just started.
    StopLaunch();
    screen->StartConnectServer();
}

void ResourceUpdateModule::ReDownload() {
    const auto screen = GetScreen();
    if (!screen) return;
    // First for the same reason as in ReConnectServerAndDownload.
    StopLaunch();
    screen->StartReDownload();
}

void ResourceUpdateModule::StartCheckABFile() {
    ResourceManager::GetInst()->LoadResource([self = Ref(this)] {
        // The load can outlast the module, so the callback holds a reference that it tests before
        // writing.
        if (self) self->isDown = true;
    });
}

// Brings the managers, the screen and the module back to where a launch can begin. It also stops
// the module's own routines, so a routine of the module that calls it ends itself.
void ResourceUpdateModule::StopLaunch() {
    BundleLoadManager::GetInst()->ResetDownload();
    ResourceManager::GetInst()->ResourceLoadOk = false;
    ResourceManager::GetInst()->ResourceLoading = false;
    if (const auto screen = GetScreen()) screen->StopAllRoutines();
    // The managers above are reset even when no module is alive.
    if (!m_Instance) return;
    m_Instance->StopAllRoutines();
    m_Instance->isDown = false;
    m_Instance->isClientFileDown = false;
    // UpdateBundles waits for this go-ahead; one left over from the old run would let the next
    // patch start unasked.
    m_Instance->m_IsContinueDownloadABFile = false;
}

void ResourceUpdateModule::DeleteLocalCacheDialog(bool isLogin) {
    LaunchBoxes::ShowOkCancel(StringConst::GetText(StringConst::kClearCacheQuestion),
                              [isLogin] { OnClearCacheConfirmed(isLogin); });
}

void ResourceUpdateModule::OnClearCacheConfirmed(bool isLogin) {
    // The old run must not record or promote anything once the files are gone.
    StopLaunch();
    NoticeConfig::Instance().CloseNoticeUI();
    // From the login screen, in a running game or without a module, the whole check starts over
    // through the host. Otherwise the launch is still on its own screen and can restart in place.
    if (isLogin || GameManager::GetInst() || !m_Instance) {
        DeleteLocalCache();
        HostWiring::Get().JumpToCheckUpdate();
    } else {
        // Started after StopLaunch, which would have stopped this routine as well.
        m_Instance->StartRoutine(m_Instance->ResetAndRestart());
    }
}

Routine ResourceUpdateModule::ResetAndRestart() {
    SetUIText(StringConst::GetText(StringConst::kConnecting));
    const Ref<AssetBundleModule> bundles = AssetBundleModule::GetInst();
    co_await NextFrame();  // a hand-over that was made in this frame takes effect in the next
    // The cache must not be deleted under a bundle that is still loading.
    co_await WaitWhile([&] { return bundles && bundles->IsLoadingAB(); });
    // Asked again, because the game may have come up during the waits; it then needs the way
    // through the host.
    if (const Ref<GameManager> game = GameManager::GetInst()) {
        DeleteLocalCache();
        HostWiring::Get().JumpToCheckUpdate();
        co_return;
    }

    // The bundle module lets go of its state before the files behind it are deleted below.
    if (bundles) bundles->AssetBundleModuleReset();
    LaunchHooks::Get().CloseNet();
    ResourceManager::Reset();
    UI_MessageBox_Manager::GetInst()->ClearAll();
    // The result of the wipe decides whether the cache is trusted. The screen is tested too, as it
    // may have closed during the waits.
    if (ReadLocalState(DeleteLocalCache()) && m_UI_Ctrl) m_UI_Ctrl->StartConnectServer();
}

bool ResourceUpdateModule::DeleteLocalCache() {
    const std::string folder = DPath_Url_WithPlatformName();
    Log::Warning("DeleteLocalCache:{0}", folder);
    // The copy in memory goes too, or a later save could write the old names back.
    Single<UpdateState>().m_ABFileList_Verify.clear();
    // The first step that fails ends the wipe, and the result is then false.
    const bool isWiped = RunGuarded("DeleteLocalCache", [&] {
        // These two vouch for the rest, so a kill halfway must not find them.
        Files::Delete(folder + AppConst::ClientVersionName);
        Files::Delete(CachedFile(AppConst::FilesTextVerifyName));
        Util::CheckAndDeleteAllFilesInDir(folder);
    });
    // Outside the guard, so these records go even when the wipe has failed.
    NoticeConfig::ClearNoticeVersion();
    Preferences::DeleteKey(AppConst::VersionCodeOrBuildNumber);
    Preferences::DeleteKey(AppConst::IsMiniClient);
    return isWiped;
}
