#pragma once

#include "devserver/game/dev_servers.h"
#include "platform/phone/desktop_activity.h"
#include "support/client/client_test.h"
#include "support/ui/with_finger.h"

/// The sample's client, whose server list names development servers that run in this process.
class LoginTest : public WithFinger<UnbootedClientTest> {
protected:
    static constexpr const char* kKey = "sample01";

    /// Up to the login screen. Changes to `serverList` must come before it.
    void Start();
    /// Starts, and takes a new account into the game with a script's calls.
    void StartInGame();
    void UseOriginMode();

    /// Steps frames, with the servers running, until the condition holds. Throws when it never does.
    void Await(const std::function<bool()>& condition);
    void AwaitLog(std::string_view part, int count = 1);
    void AwaitLua(std::string_view expression);
    /// Waits for an active text that contains `part`.
    void AwaitText(std::string_view part);
    void AwaitLoginScreen();

    /// An object is named by the end of its path. These wait for it to be active.
    engine::Ref<engine::GameObject> Object(const std::string& path);
    void Tap(const std::string& path);
    void Type(const std::string& path, const std::string& text);
    /// Waits for the message box with that text, and taps one of its buttons.
    void AnswerBox(std::string_view text, const std::string& button = "Ok");

    void SignInWithPassword(const std::string& password);
    void CreateRole(const std::string& name);

    /// The packets of that id that the game server has got.
    std::vector<devserver::PacketData> Received(int id) const;
    static engine::DesktopActivity& Sdk();

    devserver::DevServers servers{kKey};
    engine::Json serverList = MakeServerList();

private:
    engine::Json MakeServerList() const;

    TempFolder m_Mirror;
    std::vector<devserver::PacketData> m_Received;
};
