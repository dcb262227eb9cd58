#include "support/client/client_test.h"

#include "core/lua/lua_manager.h"
#include "platform/os/device.h"
#include "platform/os/roots.h"

using namespace engine;

UnbootedClientTest::UnbootedClientTest() {
    Roots::Set(SampleGame::Package(), std::filesystem::path(Roots::Data()));
    Device::Get().systemLanguage = "English";
}

void UnbootedClientTest::Boot(const ClientApp::Options& options) {
    ClientApp::Start(options);
    if (!RunUntil(ClientApp::IsReady, SampleGame::kStartUpSeconds)) throw Error("the client did not start");
}

LuaState& UnbootedClientTest::Lua() {
    LuaState* state = OrvoFramework::LuaManager::GetInst()->GetState();
    if (!state) throw Error("the game's Lua machine is not running");
    return *state;
}

ClientTest::ClientTest() {
    Boot();
    RunLua("require('Login.Flow').ClosePanels()");
    Step();
}
