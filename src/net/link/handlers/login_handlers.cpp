/*
 * Turns the server's answers about signing in into calls on the LoginManager. Signing in has two
 * steps with an answer each: the account check, which yields a token, and the check of that token
 * by the game. A refusal is logged, reported to the manager as failed and then explained to the
 * player where a reason is known. Role lists, logout, queue and ready messages are passed on
 * directly. An answer that could not be parsed arrives here as an unknown error and takes the
 * default branches.
 */
#include "launch/client.h"
#include "net/link/handlers/handlers.h"
#include "net/login/login_manager.h"
#include "net/login/login_record.h"
#include "net/login/models/player.h"
#include "net/sdk/channel/sdk_manager.h"
#include "net/wire/packet.pb.h"

using namespace Packet;
using enum LoginManager::ErrorCodeVerify;

namespace {

// Without a reason the manager still hears of the failure, so the wait for the answer ends, but no
// explanation is asked for.
void RefuseAccount(const char* logText, std::optional<LoginManager::ErrorCodeVerify> reason) {
    Log::Info(logText);
    LoginManager::Instance()->OnLoginVerifyRep(false, nullptr);
    if (reason) LoginManager::Instance()->ExplainRefusal(*reason);
}

void AcceptAccount(const LoginRep& message) {
    const Token& token = message.token();
    // The account id is stored before the manager is told, so whatever it starts in response can
    // already use it.
    Player::Self().Accid = token.accid();
    Log::Info("登陆成功，accid = {0}, expiretime = {1}", token.accid(), token.expirytime());
    // The pointer leads into the message and is good only during this call.
    LoginManager::Instance()->OnLoginVerifyRep(true, &token);
    SDKManager::OnSDKLoginGame(message.userid(), message.username(), message.usertoken());
}

// Success counts only together with a token. A success code without one matches no case of the
// switch and falls to the default, as an unknown error.
void PacketHandlerLoginRep(const LoginRep& message) {
    // An empty body reads as success.
    if (message.errcode() == LoginRep::SUCCESS && message.has_token()) return AcceptAccount(message);
    switch (message.errcode()) {
        case LoginRep::PARAM_ERROR: return RefuseAccount("登陆失败，参数错误", VERIFY_ERROR_LOGIN_PARAM);
        case LoginRep::PASSWORD_ERROR: return RefuseAccount("登陆失败，密码错误", VERIFY_ERROR_LOGIN_PASSWORD);
        case LoginRep::NUMLIMIT_ERROR: return RefuseAccount("登陆失败，数量限制", VERIFY_ERROR_GAME_OVERLOAD);
        default: return RefuseAccount("登陆失败，未知错误", std::nullopt);
    }
}

void RefuseToken(const char* logText, LoginManager::ErrorCodeVerify reason) {
    Log::Info(logText);
    LoginManager::Instance()->OnGameVerifyRep(false);
    LoginManager::Instance()->ExplainRefusal(reason);
}

void PacketHandlerTokenLoginRep(const TokenLoginRep& message) {
    // Bad parameters, a failed check and unknown codes share one reason for the player; only
    // overload has its own. The log texts keep all four apart.
    switch (message.errcode()) {
        case TokenLoginRep::SUCCESS:
            LoginManager::Instance()->OnGameVerifyRep(true);
            // The zone is recorded only once the game has accepted the token, so refused attempts
            // leave no record.
            return LoginRecord::AddRecord(Client::Zone);
        case TokenLoginRep::PARAM_ERROR: return RefuseToken("登陆失败，参数错误", VERIFY_ERROR_GAME_VERIFY);
        case TokenLoginRep::VERIFY_ERROR: return RefuseToken("登陆失败，验证错误", VERIFY_ERROR_GAME_VERIFY);
        case TokenLoginRep::LOAD_ERROR: return RefuseToken("登陆失败，超过负载", VERIFY_ERROR_GAME_OVERLOAD);
        default: return RefuseToken("登陆失败，未知错误", VERIFY_ERROR_GAME_VERIFY);
    }
}

void PacketHandlerLoginRolesRep(const LoginRolesRep& message) {
    const bool success = message.errcode() == LoginRolesRep::SUCCESS;
    Log::Info(success ? "登录角色列表同步成功" : "登录角色列表同步失败，未知错误");
    std::vector<LoginRole> roles;
    for (const LoginRolesRep::Role& role : message.roles()) {
        // The values are matched by position, so their order has to follow the fields of
        // LoginRole.
        roles.push_back({role.zone(), role.id(), role.nickname(), role.level(), role.timestamp()});
    }
    // The list is handed over after a failure too, with the flag false; an unreadable answer gives
    // an empty one.
    LoginManager::Instance()->OnLoginRolesRep(success, std::move(roles));
}

// The results are string literals, so the pointers stay valid after the return.
const char* Describe(LogoutNtf::Reason reason) {
    switch (reason) {
        case LogoutNtf::LOGOUT_ACTIVE: return "退出游戏成功";
        case LogoutNtf::LOGOUT_KICKOUT: return "您已被踢出游戏，请重新登陆";
        case LogoutNtf::LOGOUT_REPLACE: return "该账号已在其它地方登陆，请重新登陆";
        case LogoutNtf::LOGOUT_CLOSE: return "服务器关闭";
        default: return "退出游戏，未知原因";
    }
}

void PacketHandlerLogoutNtf(const LogoutNtf& message) {
    Log::Info(Describe(message.reason()));
    LoginManager::Instance()->OnLogout(message.reason());
}

void PacketHandlerGameReadyNtf(const GameReadyNtf&) {
    LoginManager::Instance()->ReadyToEnterGame();
}

void PacketHandlerQueueInfoSync(const QueueInfoSync& message) {
    LoginManager::Instance()->QueueToEnterGame(message.waitnum());
}

}  // namespace

void RegisterLoginHandlers() {
    RegisterHandler(LOGIN_REP, PacketHandlerLoginRep);
    RegisterHandler(TOKEN_LOGIN_REP, PacketHandlerTokenLoginRep);
    RegisterHandler(LOGINROLES_REP, PacketHandlerLoginRolesRep);
    RegisterHandler(LOGOUT_NTF, PacketHandlerLogoutNtf);
    RegisterHandler(GAMEREADY_NTF, PacketHandlerGameReadyNtf);
    RegisterHandler(QUEUEINFO_SYNC, PacketHandlerQueueInfoSync);
}
