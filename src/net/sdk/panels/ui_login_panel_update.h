#pragma once

#include "core/timers/timer_mgr.h"

namespace engine {
class InputField;
}

/// The login panel's dealings with the login manager and the channel SDK. Scripts draw the panel, and hear from it
/// through `LoginManager::CallLuaFunction`.
class UI_Login_Panel_Update : public Component {
public:
    enum LoginState : int { INITIAL, ACCOUNT_LOGIN, SERVER_LOGIN, SERVER_LIST, GAME_LOGIN, ORIGIN_LOGIN, SDKLOGIN };

    static void Describe(Fields<UI_Login_Panel_Update>& fields);

    /// Signs in with the two input fields, and remembers them.
    void OnLoginButtonClick();
    /// Empty when there is none, or it cannot be opened.
    std::string GetRememberedPassword() const;

    /// Signs in to the channel; outside origin-login mode the account login follows by itself.
    void LoginWithNewMode() { LoginWithSDK(); }
    /// Hands the channel's login data to the login manager.
    void LoginWithOldMode();
    void OnClickLoginRetry();

    void OnEnterGameButtonClick();
    void OnServerLoginButtonClick() { OnEnterGameButtonClick(); }

    bool CheckLoginNoticeExist() const;
    /// Unless `isManual`, a notice that was seen today stays hidden.
    void ShowLoginNoticeUI(const std::string& _sButtonStr, bool isManual);
    void OnResetCache();
    void CloseUI();

    // The scripts own the server list.
    void SetServerList() {}
    void OnSwitchServerButtonClick() {}
    void OnServerItemButtonClick() {}
    void OnBackButtonClick() {}

    LoginState m_LoginState = INITIAL;
    /// The zone to enter.
    int initServerId = 0;
    /// For the scripts' layout of the server groups.
    int m_ServerOptionMax = 8;

private:
    using Continuation = void (UI_Login_Panel_Update::*)();

    void OnFirstFrame() override;
    void OnFrame() override;
    Routine Begin();

    void LoginWithSDK();
    void SDKLogin(Continuation extraCb, bool isRetry);
    void StartLoginTimer();
    void ClearLoginTimer();
    void DelayEvents();
    void OnSDKLoginFailed();
    void OnSDKLoginSucceeded(Continuation extraCb, bool isRetry);
    void SDKLoginGame();
    void LoginGameOutsideOriginMode();
    void LoginGameAgain();

    Ref<engine::InputField> InputField_Account;
    Ref<engine::InputField> InputField_Password;
    Ref<GameObject> Button_Sdk_Login;  // may be none
    bool showImgLogo = false;
    bool isHideLogo = false;

    GameBase::TimerMgr m_kTimeMgr;
    GameBase::TimerPtr _login_timer;
    int sdkReloginCount = 0;  // how often the login data was missing
};
