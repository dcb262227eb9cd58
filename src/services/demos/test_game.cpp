#include "core/framework/app_facade.h"
#include "core/framework/manager_name.h"
#include "core/game_manager.h"

using namespace OrvoFramework;

namespace {

/// Brings up the game manager in a scene that is played without the launcher.
class TestGame : public Component {
    void OnFirstFrame() override { AppFacade::Instance().AddManager<GameManager>(ManagerName::Game)->Init(); }
};

const RegisterComponent<TestGame> kTestGameType("TestGame");

}  // namespace
