// The ways in which a login ends, and the boxes that lead to them.
#include "core/bundles/resource_manager.h"
#include "core/game_manager.h"
#include "core/ui/overlays/ui_message_box_manager.h"
#include "core/ui/overlays/ui_waiting_panel_manager.h"
#include "launch/notices/notice_config.h"
#include "net/link/net.h"
#include "net/login/login_boxes.h"
#include "net/login/login_manager.h"
#include "net/login/models/player.h"
#include "net/sdk/channel/sdk_manager.h"
#include "net/wire/packet.pb.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"

using namespace engine;
using namespace OrvoFramework;
using Packet::LogoutNtf;

namespace {

constexpr const char* kLauncherScene = "Scenes_Launcher";

}  // namespace

// UnLogin has to come first, since the jump then closes the link and resets the game.
void LoginManager::Logout() {
    NoticeConfig::Instance().CloseNoticeUI();
    UnLogin();
    InternalJumpToCheckUpdate();
}

// The request must go out while the link is still up. The routines and waits end before the
// disconnect, so the auto relogin wait is already cancelled and can't answer the drop with a
// relogin.
void LoginManager::UnLogin() {
    Net::Instance()->Send(Packet::LOGOUT_REQ, Packet::LogoutReq(), false);
    EndLoginRoutines();
    Net::Instance()->Disconnect();
}

// Unlike Logout it sends no LOGOUT_REQ; the boxes here use it once the server has ended or refused
// the login, or a relogin has failed.
void LoginManager::JumpToCheckUpdate() {
    SDKManager::LogoutDoNotNeedRep();
    InternalJumpToCheckUpdate();
}

void LoginManager::OnLogout(LogoutNtf::Reason reason) {
    EndLoginRoutines();
    Net::Instance()->Disconnect();

    // The captured Ref keeps the manager alive while the box is open. A reason without a box
    // leaves at once.
    const auto leave = [self = Ref(this)] { self->JumpToCheckUpdate(); };
    switch (reason) {
        case LogoutNtf::LOGOUT_KICKOUT: return LoginBoxes::ShowOk(LoginHint::KickedOut, leave);
        case LogoutNtf::LOGOUT_REPLACE: return LoginBoxes::ShowOk(LoginHint::SignedInElsewhere, leave);
        case LogoutNtf::LOGOUT_CLOSE: return LoginBoxes::ShowOk(LoginHint::ServerClosed, leave);
        default: return leave();
    }
}

void LoginManager::InternalJumpToCheckUpdate() {
    // The flag stays set until Reset2Launcher is done, so a second ending during the reset is
    // dropped and StartLoginRoutine refuses new logins meanwhile.
    if (_isLogout) return;
    LoginInited = false;
    _isLogout = true;
    UI_Waiting_Panel_Manager::GetInstance()->ClosedUI();
    // JumpToCheckUpdate can arrive without UnLogin, for example when a relogin is given up, so the
    // routines end here too.
    EndLoginRoutines();
    Net::Instance()->Close();
    Player::Self().OnLogout();
    Player::Self().Release();
    ResourceManager::GetInst()->ResourceLoadOk = false;
    ResourceManager::GetInst()->ResourceLoading = false;
    StartRoutine(Reset2Launcher());
    UI_MessageBox_Manager::GetInst()->ClearAll();
}

Routine LoginManager::Reset2Launcher() {
    const Ref<GameManager> game = GameManager::GetInst();
    co_await game->Reset();
    Scenes().LoadScene(kLauncherScene);
    // Cleared last, or a login could start in the middle of the reset.
    _isLogout = false;
}

// Only a refused token takes the player out; the other boxes just inform. VERIFY_ERROR_NONE has no
// case and so shows UnknownError.
void LoginManager::ShowVerifyErrorMessageBox(ErrorCodeVerify code) {
    const auto leave = [self = Ref(this)] {
        Net::Instance()->Disconnect();
        self->JumpToCheckUpdate();
    };
    switch (code) {
        case VERIFY_ERROR_LOGIN_PARAM:
        case VERIFY_ERROR_LOGIN_PASSWORD: return LoginBoxes::ShowOk(LoginHint::WrongPassword);
        case VERIFY_ERROR_GAME_VERIFY: return LoginBoxes::ShowOk(LoginHint::TokenRefused, leave);
        case VERIFY_ERROR_GAME_OVERLOAD: return LoginBoxes::ShowOk(LoginHint::Overloaded);
        default: return LoginBoxes::ShowOk(LoginHint::UnknownError);
    }
}

void LoginManager::SwitchAccount() {
    LoginBoxes::ShowOkCancel(LoginHint::ConfirmSwitchAccount, SDKManager::Logout);
}

void LoginManager::ExitGame() {
    LoginBoxes::ShowOkCancel(LoginHint::ConfirmExit, [] { Engine::Get().Quit(); });
}

void LoginManager::ForceLogOut() {
    LoginBoxes::ShowOk(LoginHint::ForcedLogout, SDKManager::Logout);
}
