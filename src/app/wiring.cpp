/*
 * Gathers all the wiring into WireClient, which ClientApp::Start calls before it loads the
 * launcher scene. Wiring only stores functions: the start-up command, the game modules and the
 * script bindings come into being later, when the host calls its hooks.
 */
#include "app/wiring.h"

#include "app/audio_wiring.h"
#include "app/battle_wiring.h"
#include "app/character_wiring.h"
#include "app/launch_wiring.h"
#include "app/login_wiring.h"
#include "app/panel_wiring.h"
#include "app/scene_wiring.h"
#include "app/start_up_command.h"
#include "app/widget_wiring.h"
#include "binding/lua_binder.h"
#include "core/game_manager.h"
#include "core/host_wiring.h"
#include "core/pools/pool_module.h"
#include "core/timers/script_timer.h"
#include "net/link/message_manager.h"
#include "net/login/role_controller.h"
#include "presentation/timeline/timeline_module.h"
#include "world/cameras/camera_module.h"

using namespace OrvoFramework;

namespace {

/// In the order of `ModuleName`, which is the order they are stepped in.
void RegisterGameModules(GameManager& game) {
    game.RegisterGameModule(ModuleName::Pool, GameBase::PoolModule::Instance());
    game.RegisterGameModule(ModuleName::Message, MessageManager::Instance());
    game.RegisterGameModule(ModuleName::Role, RoleController::Instance());
    // The modules above are shared instances reached through Instance(); from here on each is made
    // for this game and handed over. The hook ResetCameraModule later looks for the camera module
    // with CameraModule::Find.
    game.RegisterGameModule(ModuleName::Camera, std::make_shared<CameraModule>());
    game.RegisterGameModule(ModuleName::Timeline, std::make_shared<TimelineModule>());
    game.RegisterGameModule(ModuleName::ScalableTimer, std::make_shared<ScalableScriptTimer>());
    game.RegisterGameModule(ModuleName::NormalTimer, std::make_shared<NormalScriptTimer>());
}

void WireHost() {
    HostWiring& host = HostWiring::Get();
    // Builds a new command at each call and gives the caller ownership.
    host.StartUpCommandType = [] { return std::make_unique<StartUpCommand>(); };
    host.RegisterGameModules = RegisterGameModules;
    host.BindScripts = LuaBinder::Bind;
}

}  // namespace

void WireClient() {
    // No two of these functions fill the same hook, and none calls a hook another has filled, so
    // their order does not matter. A hook that relies on another, as PrepareWaitingOverlay does on
    // IsInReview, may run only after all are done.
    WireHost();
    WirePanels();
    WireWidgets();
    WireLaunch();
    WireLogin();
    WireScenes();
    WireCharacters();
    WireBattle();
    WireAudio();
}
