#include "app/launch_wiring.h"

#include "app/client_app.h"
#include "core/bundles/resource_manager.h"
#include "core/game_manager.h"
#include "core/host_wiring.h"
#include "core/ui/overlays/ui_message_box_manager.h"
#include "core/ui/ui_hooks.h"
#include "launch/config/debug_config.h"
#include "launch/config/web_config.h"
#include "launch/launch_hooks.h"
#include "launch/update/resource_update_module.h"
#include "platform/phone/phone.h"
#include "platform/scene/scene_manager.h"

using namespace engine;
using namespace OrvoFramework;

namespace {

constexpr const char* kCrashAgentApplicationId = "0a1b2c3d4e";

void StartCrashAgent(const std::string& channel, const std::string& version) {
    CrashAgent& agent = *Phone::Get().crashAgent;
    agent.Start({.applicationId = kCrashAgentApplicationId, .channel = channel, .version = version, .user = "unknown"});
    agent.EnableExceptionHandler();
}

Routine StartScriptsAndUncoverThem() {
    GameManager::GetInst()->Init();
    co_await WaitUntil([] { return GameManager::IsInitialized(); });
    ResourceUpdateModule::CloseUpdateUI();
}

Routine ReturnToLauncher() {
    ResourceManager::GetInst()->ResourceLoadOk = false;
    ResourceManager::GetInst()->ResourceLoading = false;
    UI_MessageBox_Manager::GetInst()->ClearAll();
    co_await GameManager::GetInst()->Reset();
    Scenes().LoadScene(ClientApp::kLauncherScene);
}

/// Without a login, the launch ends once the start-up scripts have run.
void WireStartWithoutLogin() {
    LaunchHooks& launch = LaunchHooks::Get();
    launch.HasLoginManager = [] { return static_cast<bool>(GameManager::GetInst()); };
    launch.ShowLoginPanel = [] { StartDetachedRoutine(StartScriptsAndUncoverThem()); };
    HostWiring::Get().JumpToCheckUpdate = [] { StartDetachedRoutine(ReturnToLauncher()); };
}

}  // namespace

void WireLaunch() {
    HostWiring::Get().ShowsGmView = [] { return DebugConfig::Instance()->gm_view_flag; };
    Single<BundleHooks>().getConfigType = [] { return WebConfig::Instance()->config_type; };
    UIHooks::Get().IsInReview = [] { return ResourceUpdateModule::ReviewMode; };
    LaunchHooks::Get().StartCrashAgent = StartCrashAgent;
    WireStartWithoutLogin();
}
