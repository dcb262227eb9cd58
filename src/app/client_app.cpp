#include "app/client_app.h"

#include "app/wiring.h"
#include "core/bundles/resource_manager.h"
#include "core/framework/main.h"
#include "core/game_manager.h"
#include "launch/client.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"

using namespace engine;
using namespace OrvoFramework;

namespace {

/// Goes from the package's own bundles straight to the scripts.
Routine StartFromPackage() {
    const Ref<ResourceManager> resources = ResourceManager::GetInst();
    resources->LoadResource(nullptr);
    co_await WaitUntil([&] { return resources->ResourceLoadOk; });
    Main::CreateGameManagerObj();
    co_await WaitForEndOfFrame();  // the start-up command runs in the object's first frame, which is this one
    GameManager::GetInst()->Init();
}

}  // namespace

void ClientApp::Start(const Options& options) {
    if (!Files::FolderExists(Roots::Package())) throw Error("there is no game package at {0}", Roots::Package());
    WireClient();
    Resources::Mount();
    if (!options.mirrorUrl.empty()) Client::ResourceClientInfo().FileServerUrl = options.mirrorUrl;
    StartDetachedRoutine(StartFromPackage());
}

bool ClientApp::IsReady() {
    return GameManager::IsInitialized();
}
