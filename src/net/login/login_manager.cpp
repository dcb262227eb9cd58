// The login screen, the requests and their answers. The routines and the ways out stand in the two files beside this.
#include "net/login/login_manager.h"

#include "core/framework/app_facade.h"
#include "core/game_manager.h"
#include "core/ui/overlays/ui_waiting_panel_manager.h"
#include "core/util.h"
#include "launch/client.h"
#include "launch/config/server_list_config.h"
#include "launch/screens/ui_logo_panel.h"
#include "net/link/net.h"
#include "net/login/login_record.h"
#include "net/sdk/channel/sdk_manager.h"
#include "net/wire/packet.pb.h"
#include "platform/base/strings.h"
#include "platform/input/input.h"
#include "platform/phone/phone.h"
#include "platform/scene/scene_manager.h"

using namespace engine;
using namespace OrvoFramework;

namespace {

constexpr std::string_view kLoginScene = "Scenes_Login";
constexpr std::string_view kLoadingScene = "Loading";

const RegisterComponent<LoginManager> kLoginManagerType("LoginManager");

/// Crash reports tell patches apart by the version's last part.
void TellCrashAgentThePatch() {
    // "1.2.35" gives 35. A patch of 0 leaves the scene unset.
    const std::optional<int> patch = ParseInt(Split(Client::Version, '.').back());
    if (!patch) return Log::Error("get last version number failed:\"{0}\" does not end in a number", Client::Version);
    if (*patch >= 1) Phone::Get().crashAgent->SetScene(*patch);
}

}  // namespace

Ref<LoginManager> LoginManager::_instance;

// Instance returns nothing until this has run. The object then outlives scene changes, and the
// token and the roles with it.
void LoginManager::OnFirstFrame() {
    _instance = this;
    KeepAcrossScenes(gameObject());
    TellCrashAgentThePatch();
}

void LoginManager::OnFrame() {
    // Escape is ignored until the login screen has reported itself ready, and while the loading
    // scene is up.
    if (LoginInited && Input::GetKeyDown(KeyCode::Escape) && !Scenes().IsLoaded(kLoadingScene)) SDKManager::ExitGame();
}

void LoginManager::CallLuaFunction(const std::string& name, const LuaValues& args) {
    Log::Info("CallLuaFunction > {0},{1}", name, args.size());
    // Two or more arguments are not passed on: the script gets an empty value, as it does for
    // none.
    const LuaValue argument = args.size() == 1 ? args.front() : LuaValue();
    Util::CallMethod("EventManager", "OnGlobalEvent", "OnCallUILoginFunction", name, argument);
}

void LoginManager::ShowLoginPanel() {
    // Only the login scene starts the game manager and asks for the login screen.
    if (Scenes().IsLoaded(kLoginScene)) {
        AppFacade::Instance().AddManager<GameManager>(ManagerName::Game)->Init();
        StartRoutine(CheckGameManagerIsInitOk());
    }
    UI_Waiting_Panel_Manager::GetInstance();
}

// The scripts can answer only once the game manager is initialized, so the logo stays up until
// then. It may already be gone.
Routine LoginManager::CheckGameManagerIsInitOk() {
    co_await WaitUntil(GameManager::IsInitialized);
    if (const auto logo = UI_Logo_Panel::GetInst()) logo->CloseUI();
    CallLuaFunction("ShowLoginUI");
}

bool LoginManager::IsInGame() const {
    // Both parts are needed: before the login screen was first ready, the missing login scene does
    // not mean a running game.
    return LoginInited && !Scenes().IsLoaded(kLoginScene);
}

bool LoginManager::IsOriginLoginMode() const {
    return ServerListConfig::Instance().IsOriginLoginMode;
}

std::uint64_t LoginManager::Accid() const {
    return _token ? _token->accid() : 0;
}

// None of the three requests is kept for retransmission, so a reconnect does not repeat them and
// the login routines must ask again.
void LoginManager::LoginVerifyReq() {
    Packet::LoginReq request;
    request.set_platform(Client::SDKChannel());
    request.set_account(Account);
    request.set_password(Password);
    request.set_sdk_id(Client::sdkid());
    Net::Instance()->Send(Packet::LOGIN_REQ, request, false);
}

void LoginManager::LoginRolesReq() {
    Packet::LoginRolesReq request;
    // Asking for the mutable field would create it, so without a token it is left untouched and
    // the request goes out with none.
    if (_token) *request.mutable_token() = *_token;
    Net::Instance()->Send(Packet::LOGINROLES_REQ, request, false);
}

void LoginManager::GameVerifyReq(bool first) {
    Packet::TokenLoginReq request;
    if (_token) *request.mutable_token() = *_token;
    request.set_isfirst(first);
    request.set_zone(Client::Zone);
    Net::Instance()->Send(Packet::TOKEN_LOGIN_REQ, request, false);
}

void LoginManager::OnLoginVerifyRep(bool success, const Packet::Token* token) {
    // The token is copied because the caller's message need not outlive this call. A refusal
    // clears the earlier token, and Accid returns 0 from then on.
    _token = token ? std::make_shared<Packet::Token>(*token) : nullptr;
    // An explanation belongs to one answer. ExplainRefusal must therefore come after this call, or
    // its mark is lost.
    m_IsRefusalExplained = false;
    if (success && token) LoginRecord::SaveLastUserACCID(token->accid());
    // Fired last, so that subscribers already find the new token and the saved account.
    LoginVerifiedHandler.Fire(success);
}

void LoginManager::OnLoginRolesRep(bool success, std::vector<LoginRole> roles) {
    // After a failure the earlier list stays, and RoleList still returns it.
    if (success) m_roles = std::move(roles);
    LoginRolesSyncHandler.Fire(success);
}

// Changes no state: the token and the roles stay as they are after a refusal too.
void LoginManager::OnGameVerifyRep(bool success) {
    GameVerifiedHandler.Fire(success);
}

void LoginManager::ExplainRefusal(ErrorCodeVerify code) {
    // The code outlasts this login, so the mark below is what tells whether it still applies.
    errorcode_verify = code;
    m_IsRefusalExplained = true;
}
