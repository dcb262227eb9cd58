#include "app/client_app.h"

#include "app/wiring.h"
#include "core/game_manager.h"
#include "launch/client.h"
#include "launch/package/package_custom_cfg_mgr.h"
#include "launch/update/resource_update_module.h"
#include "platform/assets/resources.h"
#include "platform/base/log.h"
#include "platform/base/single.h"
#include "platform/os/file_lock.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"
#include "platform/scene/scene_manager.h"

using namespace engine;
using namespace OrvoFramework;

namespace {

// In the data folder itself, which no cache clearing empties.
constexpr std::string_view kLockFileName = ".client.lock";

/// The data folder's lock, held until the engine shuts down.
struct DataFolderLock {
    std::optional<FileLock> held;
};

/// Two clients on one data folder would download into the same files, so the second one does not start. A folder that
/// cannot be locked, such as one that is read-only, is used all the same, as it was before there was a lock; one that
/// is a file, or cannot be made, holds nothing, and the launch would fail later for a reason that names no folder.
void LockDataFolder() {
    const std::filesystem::path folder = Roots::Data();
    if (Files::Exists(folder) && !Files::FolderExists(folder)) {
        throw Error(
            "the data folder {0} is a file; --data names the folder where downloads and settings go, which "
            "the client makes when it is missing",
            folder);
    }
    try {
        Files::CreateFolder(folder);
        std::optional<FileLock> lock = FileLock::TryTake(folder / kLockFileName);
        if (!lock) throw Error("another client is using the data folder {0}", folder);
        Single<DataFolderLock>().held = std::move(lock);
    } catch (const FileError& error) {
        if (!Files::FolderExists(folder)) throw Error("the data folder {0} cannot be made: {1}", folder, error.what());
        Log::Warning("the data folder is not locked against a second client: {0}", error.what());
    }
}

}  // namespace

void ClientApp::Start(const Options& options) {
    if (!Files::FolderExists(Roots::Package())) throw Error("there is no game package at {0}", Roots::Package());
    LockDataFolder();
    WireClient();
    Resources::Mount();
    PackageCustomSystem::PackageCustomCfgMgr::GetInst();  // first, since it names file servers too
    if (!options.mirrorUrl.empty()) Client::ResourceClientInfo().FileServerUrl = options.mirrorUrl;
    if (!Scenes().LoadScene(kLauncherScene)) throw Error("the package {0} has no launcher scene", Roots::Package());
}

bool ClientApp::IsReady() {
    return GameManager::IsInitialized() && !ResourceUpdateModule::GetScreen();
}
