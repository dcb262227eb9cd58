// The routines that sign in, and the waits that follow them.
#include "launch/launch_manager.h"
#include "launch/update/resource_update_module.h"
#include "net/link/net.h"
#include "net/login/connecting_wait.h"
#include "net/login/login_boxes.h"
#include "net/login/login_manager.h"
#include "net/login/models/player.h"
#include "net/login/steps/process_auto_relogin_wait.h"
#include "net/login/steps/process_game_enter.h"
#include "net/login/steps/verify_steps.h"

// _AccountLogin is the continuation: it runs only once the recheck reports ok, and otherwise the
// player is logged out.
void LoginManager::AccountLogin() {
    StartLoginRoutine(_ReCheckUpdate(&LoginManager::_AccountLogin));
}

void LoginManager::_AccountLogin() {
    if (IsOriginLoginMode()) return OriginLogin();
    StartLoginRoutine(ProcessAccountLogin());
}

void LoginManager::OriginLogin() {
    Player::Self().Init();
    StartLoginRoutine(ProcessOriginLogin());
}

void LoginManager::GameLogin() {
    Player::Self().Init();
    StartLoginRoutine(ProcessGameLogin());
}

void LoginManager::LoginRolesSync() {
    if (!IsOriginLoginMode()) StartLoginRoutine(ProcessRolesSync());
}

void LoginManager::Relogin() {
    StartLoginRoutine(ProcessRelogin());
}

// The routines that sign in start here, so that EndLoginRoutines can stop them and none begins
// during a logout. Sweeping out finished handles keeps the list from growing with each retry.
void LoginManager::StartLoginRoutine(Routine routine) {
    if (_isLogout) return;
    std::erase_if(m_LoginRoutines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    const RoutineHandle started = StartRoutine(std::move(routine));
    m_LoginRoutines.push_back(started);
}

void LoginManager::EndLoginRoutines() {
    // The exchange empties the member first, so the loop walks a list that no reentrant call can
    // change.
    for (const RoutineHandle& routine : std::exchange(m_LoginRoutines, {})) routine.Stop();
    // A stopped check never reaches its own reset of the flag, and a flag left set would make
    // later rechecks return at once.
    m_isCheckingUpdate = false;
    CloseWaits();
}

Routine LoginManager::_ReCheckUpdate(Continuation continuation) {
    // A call during a running check ends without its continuation, so repeated requests lead to
    // one login.
    if (m_isCheckingUpdate) co_return;
    m_isCheckingUpdate = true;
    try {
        co_await LaunchManager::Instance().ReCheckResUpdate();
    } catch (...) {
        m_isCheckingUpdate = false;
        throw;
    }
    // Must be cleared before the continuation. After an account login fails on the network, the
    // retry is AccountLogin, which starts a second _ReCheckUpdate; with the flag still set that
    // one would return and the login would be lost.
    m_isCheckingUpdate = false;

    if (LaunchManager::Instance().IsRecheckOk) co_return (this->*continuation)();
    if (const auto update = ResourceUpdateModule::GetInst()) update->ReleaseModule();
    Logout();
}

Routine LoginManager::ProcessAccountLogin() {
    // LastError carries the outcome to ProcessOriginLogin, which awaits this routine and reads it
    // afterwards.
    LastError = ERROR_NONE;
    Log::Info("账号登录开始");
    ConnectingWait overlay;
    ProcessLoginVerify step(*this);
    co_await step.Run();

    if (step.errorcode == VerifyStep::ERROR_NONE) {
        Net::Instance()->Close();
    } else if (step.errorcode == VerifyStep::ERROR_VERIFY) {
        // A refusal without an explanation passes VERIFY_ERROR_NONE, which ends in the unknown
        // error box.
        ShowVerifyErrorMessageBox(m_IsRefusalExplained ? errorcode_verify : VERIFY_ERROR_NONE);
        LastError = ERROR_LOGINVERIFY;
    } else {
        ShowLoginNetErrorMessageBox(true);
        LastError = ERROR_NETWORK;
    }
    if (LastError != ERROR_NONE) Log::Info("登录验证失败");
    overlay.End();
    Log::Info("账号登录结束");

    if (LastError != ERROR_NONE) co_return;
    CallLuaFunction("AccountLoginOk");
    if (NeedUpdateRoleListFromServer) LoginRolesSync();
}

Routine LoginManager::ProcessOriginLogin() {
    co_await ProcessAccountLogin();
    // The game login is awaited directly, past the _isLogout test in StartLoginRoutine, so the
    // flag is tested here.
    if (LastError == ERROR_NONE && !_isLogout) co_await ProcessGameLogin();
}

Routine LoginManager::ProcessGameLogin() {
    CloseWaits();  // or an earlier login's READY would skip this server's queue
    LastError = ERROR_NONE;
    Log::Info("游戏登录开始");
    const ConnectingWait overlay;
    ProcessGameVerify step(*this);
    co_await step.Run();

    if (step.errorcode == VerifyStep::ERROR_VERIFY) {
        ShowVerifyErrorMessageBox(errorcode_verify);
        LastError = ERROR_GAMEVERIFY;
    } else if (step.errorcode == VerifyStep::ERROR_NETWORK) {
        ShowLoginNetErrorMessageBox(false);
        LastError = ERROR_NETWORK;
    }
    const bool success = step.errorcode == VerifyStep::ERROR_NONE;
    if (!success) Log::Info("游戏验证失败");
    Log::Info("游戏登录结束");

    if (!success) co_return;
    Net::Instance()->StartHeartBeat();
    WaitToAutoRelogin();
    WaitToEnterGame();
}

Routine LoginManager::ProcessRolesSync() {
    LastError = ERROR_NONE;
    Log::Info("登录角色同步开始");
    ConnectingWait overlay;
    ProcessLoginRolesSync step(*this);
    co_await step.Run();

    if (step.errorcode == VerifyStep::ERROR_NONE) {
        Net::Instance()->Close();
    } else {
        LastError = ERROR_UNKNOWN;
        Log::Info("登录角色同步失败");
        CallLuaFunction("LoginRolesSyncError");
    }
    overlay.End();
    Log::Info("登录角色同步结束");
    CallLuaFunction("RolesSyncOk");
}

// Unlike ProcessGameLogin this neither closes the waits nor starts a new one for entering, so a
// player who lost the link in the queue keeps the same enter-game processor.
Routine LoginManager::ProcessRelogin() {
    LastError = ERROR_NONE;
    Log::Info("重登开始");
    ConnectingWait overlay;
    ProcessGameReverify step(*this);
    co_await step.Run();

    ProcessDataRetrans retransmission;
    if (step.errorcode == VerifyStep::ERROR_NONE) {
        co_await retransmission.Run();
        if (!retransmission.Success) Log::Info("游戏重传失败");
    } else if (step.errorcode == VerifyStep::ERROR_VERIFY) {
        ShowVerifyErrorMessageBox(errorcode_verify);
        LastError = ERROR_GAMEVERIFY;
    } else {
        ShowReloginNetErrorMessageBox();
        LastError = ERROR_NETWORK;
    }
    if (step.errorcode != VerifyStep::ERROR_NONE) Log::Info("游戏重新验证失败");
    overlay.End();
    Log::Info("重登结束");

    if (!retransmission.Success) co_return;
    Net::Instance()->StartHeartBeat();
    WaitToAutoRelogin();
}

void LoginManager::ShowLoginNetErrorMessageBox(bool isAccountLogin) {
    LoginBoxes::ShowOkCancel(LoginHint::NetworkFailure, [self = Ref(this), isAccountLogin] {
        Continuation retry = isAccountLogin ? &LoginManager::AccountLogin : &LoginManager::GameLogin;
        // In origin mode the retry starts again from the account step even if only the game login
        // failed, as OriginLogin covers both.
        if (self->IsOriginLoginMode()) retry = &LoginManager::OriginLogin;
        self->StartLoginRoutine(self->_ReCheckUpdate(retry));
    });
}

void LoginManager::ShowReloginNetErrorMessageBox() {
    const Ref<LoginManager> self = this;
    LoginBoxes::ShowOkCancel(
        LoginHint::NetworkFailure, [self] { self->Relogin(); }, [self] { self->JumpToCheckUpdate(); });
}

void LoginManager::WaitToAutoRelogin() {
    // Two live waits would both answer one loss, each with its own Relogin. The old one notices
    // the cancel at its next frame and keeps itself alive until then.
    if (_auto_relogin_processor) _auto_relogin_processor->Close();
    _auto_relogin_processor = std::make_shared<ProcessAutoReloginWait>();
    StartRoutine(_auto_relogin_processor->Run());
}

ProcessGameEnter& LoginManager::EnterGameProcessor() {
    // Created on demand, because a queue or ready call may come before WaitToEnterGame. An early
    // Ready is kept: Wait leaves the status alone and Run goes straight to the role list.
    if (!_entergame_processor) _entergame_processor = std::make_shared<ProcessGameEnter>();
    return *_entergame_processor;
}

void LoginManager::WaitToEnterGame() {
    EnterGameProcessor().Wait();
    StartRoutine(EnterGameProcessor().Run());
}

void LoginManager::QueueToEnterGame(int waitnum) {
    EnterGameProcessor().Queue(waitnum);
}

void LoginManager::ReadyToEnterGame() {
    EnterGameProcessor().Ready();
}

// The waits aren't in m_LoginRoutines, so this is how they end. Moving each pointer out clears the
// member before Close runs, and the next login gets a fresh processor.
void LoginManager::CloseWaits() {
    if (const auto waiter = std::move(_auto_relogin_processor)) waiter->Close();
    if (const auto entering = std::move(_entergame_processor)) entering->Close();
}
