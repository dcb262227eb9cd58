#pragma once

#include "core/framework/manager.h"
#include "platform/script/lua_value.h"

namespace Packet {
class Token;
enum LogoutNtf_Reason : int;
}  // namespace Packet

class ProcessAutoReloginWait;
class ProcessGameEnter;

/// One of the account's roles, as the login server lists them.
struct LoginRole {
    int zone = 0;
    std::uint64_t id = 0;
    std::string nickname;
    std::int64_t level = 0;
    std::uint64_t timestamp = 0;
};

/// Signs in with the login server and a game server, signs in again after a lost connection, and ends the login with a
/// return to the launcher.
class LoginManager : public Manager {
public:
    enum ErrorCode : int { ERROR_NONE, ERROR_NETWORK, ERROR_LOGINVERIFY, ERROR_GAMEVERIFY, ERROR_UNKNOWN = 5 };
    enum ErrorCodeConnect : int { CONNECT_ERROR_NONE, CONNECT_ERROR_UNUSUAL, CONNECT_ERROR_TIMEOUT };
    enum ErrorCodeVerify : int {
        VERIFY_ERROR_NONE = 0,
        VERIFY_ERROR_LOGIN_PARAM = 1,
        VERIFY_ERROR_LOGIN_PASSWORD = 2,
        VERIFY_ERROR_GAME_VERIFY = 5,
        VERIFY_ERROR_GAME_OVERLOAD = 6,
    };

    /// None before the component's first frame.
    static Ref<LoginManager> Instance() { return _instance; }

    // The login screen.

    /// Raises the scripts' event "OnCallUILoginFunction" with the name and, if there is exactly one, the argument.
    static void CallLuaFunction(const std::string& name, const engine::LuaValues& args = {});
    /// Starts the scripts if they do not run, and asks them for the login screen.
    void ShowLoginPanel();
    void SetLoginUIInited() { LoginInited = true; }
    /// The scripts close the login screen themselves.
    void CloseLogin() {}
    bool IsInGame() const;
    /// Each zone has login servers of its own, so the account and the game login run as one.
    bool IsOriginLoginMode() const;

    // Signing in. These return at once, and `LastError` holds the result when the routine has ended.

    /// Checks for newer bundles first.
    void AccountLogin();
    void OriginLogin();
    void GameLogin();
    void LoginRolesSync();
    void Relogin();

    // Signing out.

    void Logout();
    /// Leaves the game server, and stays on the screen.
    void UnLogin();
    void JumpToCheckUpdate();

    // Boxes.

    void ShowVerifyErrorMessageBox(ErrorCodeVerify code);
    void SwitchAccount();
    void ExitGame();
    void ForceLogOut();

    // Requests, and the servers' answers.

    void LoginVerifyReq();
    void LoginRolesReq();
    void GameVerifyReq(bool first);
    /// A refusal has no token.
    void OnLoginVerifyRep(bool success, const Packet::Token* token);
    void OnLoginRolesRep(bool success, std::vector<LoginRole> roles);
    void OnGameVerifyRep(bool success);
    /// Follows a refusal whose reason the server has named.
    void ExplainRefusal(ErrorCodeVerify code);
    void OnLogout(Packet::LogoutNtf_Reason reason);
    void QueueToEnterGame(int waitnum);
    void ReadyToEnterGame();

    /// 0 without a token.
    std::uint64_t Accid() const;
    const std::vector<LoginRole>& RoleList() const { return m_roles; }

    Signal<bool> LoginVerifiedHandler;
    Signal<bool> LoginRolesSyncHandler;
    Signal<bool> GameVerifiedHandler;

    std::string Account;
    /// Or the channel SDK's login data.
    std::string Password;
    bool NeedUpdateRoleListFromServer = false;
    ErrorCode LastError = ERROR_NONE;
    ErrorCodeConnect errorcode_connect = CONNECT_ERROR_NONE;
    ErrorCodeVerify errorcode_verify = VERIFY_ERROR_NONE;

private:
    using Continuation = void (LoginManager::*)();

    void OnFirstFrame() override;
    void OnFrame() override;
    Routine CheckGameManagerIsInitOk();

    void StartLoginRoutine(Routine routine);
    Routine _ReCheckUpdate(Continuation continuation);
    void _AccountLogin();
    Routine ProcessAccountLogin();
    Routine ProcessOriginLogin();
    Routine ProcessGameLogin();
    Routine ProcessRolesSync();
    Routine ProcessRelogin();
    void ShowLoginNetErrorMessageBox(bool isAccountLogin);
    void ShowReloginNetErrorMessageBox();

    void WaitToAutoRelogin();
    void WaitToEnterGame();
    ProcessGameEnter& EnterGameProcessor();
    void CloseWaits();
    void EndLoginRoutines();

    void InternalJumpToCheckUpdate();
    Routine Reset2Launcher();

    static Ref<LoginManager> _instance;

    bool LoginInited = false;
    std::shared_ptr<const Packet::Token> _token;
    std::vector<LoginRole> m_roles;
    std::shared_ptr<ProcessAutoReloginWait> _auto_relogin_processor;
    std::shared_ptr<ProcessGameEnter> _entergame_processor;
    std::vector<RoutineHandle> m_LoginRoutines;
    bool m_IsRefusalExplained = false;  // `errorcode_verify` is of this account login, not of an earlier one
    bool m_isCheckingUpdate = false;
    bool _isLogout = false;
};
