#include "app/client_app.h"

#include "app/wiring.h"
#include "core/game_manager.h"
#include "launch/client.h"
#include "launch/package/package_custom_cfg_mgr.h"
#include "launch/update/resource_update_module.h"
#include "platform/assets/resources.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"
#include "platform/scene/scene_manager.h"

using namespace engine;
using namespace OrvoFramework;

void ClientApp::Start(const Options& options) {
    if (!Files::FolderExists(Roots::Package())) throw Error("there is no game package at {0}", Roots::Package());
    WireClient();
    Resources::Mount();
    PackageCustomSystem::PackageCustomCfgMgr::GetInst();  // first, since it names file servers too
    if (!options.mirrorUrl.empty()) Client::ResourceClientInfo().FileServerUrl = options.mirrorUrl;
    if (!Scenes().LoadScene(kLauncherScene)) throw Error("the package {0} has no launcher scene", Roots::Package());
}

bool ClientApp::IsReady() {
    return GameManager::IsInitialized() && !ResourceUpdateModule::GetScreen();
}
