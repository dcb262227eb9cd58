/*
 * Runs once the host asks for its start-up command: it adds the application view to the scene,
 * then creates the managers one by one through AppFacade. The incoming message is not used. The
 * order of the calls is part of the behaviour, since a manager may use those added before it.
 */
#include "app/start_up_command.h"

#include "core/bundles/resource_manager.h"
#include "core/framework/app_facade.h"
#include "core/framework/app_view.h"
#include "core/framework/timer_manager.h"
#include "core/game_manager.h"
#include "core/input/input_manager.h"
#include "core/lua/lua_manager.h"
#include "core/ui/panel_manager.h"
#include "launch/download/download_manager.h"
#include "launch/update/bundle_load_manager.h"
#include "net/login/login_manager.h"
#include "presentation/audio/audio_manager.h"
#include "world/scenes/scene_scheduler_native.h"

using namespace OrvoFramework;

void StartUpCommand::Execute(IMessage&) {
    // Without an object of this name the view is left out, but the managers are still added.
    if (const auto generator = GameObject::Find("GlobalGenerator")) generator->AddComponent<AppView>();

    // In the order of `ManagerName`. Each wakes at once, and may rely on those before it.
    AppFacade& facade = AppFacade::Instance();
    facade.AddManager<LoginManager>(ManagerName::LoginManager);
    facade.AddManager<LuaManager>(ManagerName::Lua);
    facade.AddManager<SceneSchedulerNative>(ManagerName::SceneScheduler);
    facade.AddManager<BundleLoadManager>(ManagerName::BundleManager);
    facade.AddManager<PanelManager>(ManagerName::Panel);
    facade.AddManager<TimerManager>(ManagerName::Timer);
    facade.AddManager<ResourceManager>(ManagerName::Resource);
    facade.AddManager<GameManager>(ManagerName::Game);
    facade.AddManager<InputManager>(ManagerName::UserInput);
    // The sound hooks from WireAudio fetch this manager at each call, so they can be filled long
    // before this line.
    facade.AddManager<AudioManager>(ManagerName::AudioMgr);
    facade.AddManager<DownloadManager>(ManagerName::DownloadManager);
}
