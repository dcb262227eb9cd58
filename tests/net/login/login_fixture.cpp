/*
 * Boots the sample client against login and game servers that live in the test's own process.
 * Start publishes the server list in a private, signed copy of the mirror and ties the servers'
 * polling to the frames. From then on the servers answer only while frames run, which is why the
 * helpers wait by stepping frames through Await and not by sleeping.
 */
#include "net/login/login_fixture.h"

#include "pack/mirror_signing.h"
#include "platform/base/strings.h"
#include "platform/os/files.h"
#include "platform/phone/phone.h"
#include "platform/ui/text/input_field.h"
#include "platform/ui/text/text.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* kServerListFile = "main/server_list.json";
constexpr double kClickDebounceSeconds = 0.25;

}  // namespace

// Runs as the initializer of `serverList`, which has to stay declared after `servers`, since the
// URLs come from there.
Json LoginTest::MakeServerList() const {
    Json list = ParseJson(Files::ReadText(SampleGame::Mirror() / kServerListFile), kServerListFile);
    list["logins"] = {servers.login.GetUrl()};
    for (Json& zone : list["games"]) zone["urls"] = {servers.game.GetUrl()};
    return list;
}

void LoginTest::UseOriginMode() {
    // The login URLs move from the top of the list into each zone, so they must be copied before
    // the entry is erased.
    for (Json& zone : serverList["games"]) zone["logins"] = serverList["logins"];
    serverList.erase("logins");
}

void LoginTest::Start() {
    const fs::path mirror = m_Mirror.Path();
    fs::copy(SampleGame::Mirror(), mirror, fs::copy_options::recursive);
    Files::WriteText(mirror / kServerListFile, ToJsonText(serverList));
    // Has to follow the last write, as a signature fits only the contents it was made for.
    pack::SignMirrorFile(mirror / kServerListFile, SampleGame::SigningKey());

    Engine::On(Phase::BeginFrame).Connect([this] { servers.Poll(); });
    // Connected before booting, so that Received can return the game server's packets from the
    // first one on.
    servers.game.Received.Connect([this](const devserver::PacketData& packet) { m_Received.push_back(packet); });
    BootToLoginScreen({"file://" + mirror.string() + "/"});
}

void LoginTest::StartInGame() {
    Start();
    RunLua(R"(
        -- The stages are not what is tested here.
        Stages.Names = {}
        local login = LuaHelper.GetLoginManager()
        login.Account, login.Password = "ann", "secret"
        login:OriginLogin())");
    CreateRole("Ann");
}

void LoginTest::Await(const std::function<bool()>& condition) {
    // The 20 seconds are real time, since sockets do not follow the engine's clock.
    if (!RunUntilInRealTime(condition, 20)) throw Error("what was waited for did not happen");
}

void LoginTest::AwaitLog(std::string_view part, int count) {
    SCOPED_TRACE(part);
    // Counts over the whole log. To wait for a second occurrence, pass 2, or an earlier line ends
    // the wait at once.
    Await([&] { return log.Count(part) >= count; });
}

void LoginTest::AwaitLua(std::string_view expression) {
    // The expression runs again on each check, so it should have no side effects.
    Await([&] { return Eval(expression).IsTruthy(); });
}

void LoginTest::AwaitText(std::string_view part) {
    Await([&] {
        const auto texts = GameObject::FindObjectsOfType<Text>();
        return std::ranges::any_of(texts, [&](const Ref<Text>& text) { return Contains(text->GetText(), part); });
    });
}

void LoginTest::AwaitLoginScreen() {
    Object("UI_Login_Panel/Window");
    Await(ClientApp::IsReady);
}

Ref<GameObject> LoginTest::Object(const std::string& path) {
    Await([&] { return static_cast<bool>(GameObject::Find(path)); });
    return GameObject::Find(path);
}

void LoginTest::Tap(const std::string& path) {
    const Ref<GameObject> object = Object(path);
    // The connecting panel would take the tap, so it has to go first. The pause after it keeps the
    // click from being swallowed as a repeat of the one before.
    Await([] { return !GameObject::Find("UI_NetConnecting_Panel"); });
    RunFor(kClickDebounceSeconds);
    Click(*object);
}

void LoginTest::Type(const std::string& path, const std::string& text) {
    Object(path)->GetComponent<InputField>()->SetText(text);
}

void LoginTest::AnswerBox(std::string_view text, const std::string& button) {
    // Waiting for the text first keeps the tap from hitting a box that is still open from before,
    // whose buttons have the same path.
    AwaitText(text);
    Tap("Buttons/" + button);
}

void LoginTest::SignInWithPassword(const std::string& password) {
    Type("SignIn/Account", "ann");
    Type("SignIn/Password", password);
    Tap("SignIn/Submit");
}

void LoginTest::CreateRole(const std::string& name) {
    Type("UI_CreateRole_Panel/Window/Name", name);
    Tap("Window/Create");
    // Satisfied by the first entry into the game, so tests that enter again wait for a count of 2
    // themselves.
    AwaitLog("进入游戏成功");
}

std::vector<devserver::PacketData> LoginTest::Received(int id) const {
    std::vector<devserver::PacketData> packets = m_Received;
    std::erase_if(packets, [id](const devserver::PacketData& packet) { return packet._head._id != id; });
    return packets;
}

DesktopActivity& LoginTest::Sdk() {
    // Throws std::bad_cast if the current activity is of another kind.
    return dynamic_cast<DesktopActivity&>(*Phone::Get().currentActivity);
}
