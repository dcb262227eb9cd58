/*
 * Points the engine at the sample package, starts the client and steps frames until it is ready,
 * or throws after the time limit. Lua() has to be called after that, since it needs a running
 * machine.
 */
#include "support/client/client_test.h"

#include "core/lua/lua_manager.h"
#include "platform/os/device.h"
#include "platform/os/roots.h"

using namespace engine;

UnbootedClientTest::UnbootedClientTest() {
    Roots::Set(SampleGame::Package(), std::filesystem::path(Roots::Data()));
    Device::Get().systemLanguage = "English";
}

void UnbootedClientTest::BootToLoginScreen(const ClientApp::Options& options) {
    ClientApp::Start(options);
    if (!RunUntil(ClientApp::IsReady, SampleGame::kStartUpSeconds)) throw Error("the client did not start");
}

void UnbootedClientTest::Boot() {
    BootToLoginScreen();
    // Runs only once the client is ready, because it needs the game's scripts.
    RunLua("require('Login.Flow').ClosePanels()");
    Step();
}

LuaState& UnbootedClientTest::Lua() {
    LuaState* state = OrvoFramework::LuaManager::GetInst()->GetState();
    if (!state) throw Error("the game's Lua machine is not running");
    return *state;
}
