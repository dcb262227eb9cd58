#pragma once

#include "app/client_app.h"
#include "support/client/sample_game.h"
#include "support/script/script_checks.h"

/// For a test that must prepare something before the client boots. `RunLua` and its kin use the game's own machine.
class UnbootedClientTest : public ScriptChecks {
protected:
    UnbootedClientTest();

    /// Starts the client and steps frames until it is ready. Throws when it does not get there.
    void BootToLoginScreen(const ClientApp::Options& options = {SampleGame::MirrorUrl()});
    /// The same, and then closes the login screen, which would cover what the test looks at.
    void Boot();

    /// Throws while the game has no machine.
    engine::LuaState& Lua() override;
};

/// The whole client, headless, booted on the sample in English with a fresh data folder. The login screen is closed.
class ClientTest : public UnbootedClientTest {
protected:
    ClientTest() { Boot(); }
};
