#include "net/sdk/panels/ui_login_panel_update.h"

#include "core/bundles/resource_manager.h"
#include "core/ui/overlays/ui_waiting_panel_manager.h"
#include "core/ui/panel_manager.h"
#include "launch/config/server_list_config.h"
#include "launch/notices/notice_config.h"
#include "launch/update/resource_update_module.h"
#include "net/login/connecting_wait.h"
#include "net/login/login_boxes.h"
#include "net/login/login_manager.h"
#include "net/sdk/channel/sdk_manager.h"
#include "platform/os/preferences.h"
#include "platform/os/user_secret.h"
#include "platform/ui/text/input_field.h"
#include "services/language/language_service.h"

using namespace engine;
using namespace OrvoFramework;
using Panel = UI_Login_Panel_Update;

namespace {

constexpr int TEXT_LOGIN_ERROR = 1021;
constexpr int TEXT_CONFIRM = 1024;
constexpr LoginHint TEXT_LOGIN_MAINTAIN = LoginHint::ServerClosed;
constexpr const char* Obj_LogoName = "UI_P_Logo_01";

constexpr const char* kPasswordKey = "Password";
constexpr const char* kChannelAccount = "undefined";
constexpr float kSdkLoginSeconds = 10;
constexpr float kEventDelaySeconds = 0.5F;
constexpr int kMaxSdkRetries = 5;

const RegisterComponent<Panel> kLoginPanelType("UI_Login_Panel_Update");

std::string InterfaceText(int id) {
    return LanguageService::Instance()->GetFromFile(TextType::INTERFACE, id);
}

void Remember(const std::string& account, const std::string& password) {
    Preferences::SetString("Account", account);
    Preferences::SetInt("IsRemberPassword", 1);
    // Without a place for the key the player still signs in, and types the password again next time.
    Preferences::DeleteKey(kPasswordKey);
    RunGuarded("remembering the password",
               [&] { Preferences::SetString(kPasswordKey, UserSecret::Protect(password)); });
}

}  // namespace

void Panel::Describe(Fields<Panel>& fields) {
    fields.Add("InputField_Account", &Panel::InputField_Account)
        .Add("InputField_Password", &Panel::InputField_Password)
        .Add("Button_Sdk_Login", &Panel::Button_Sdk_Login)
        .Add("showImgLogo", &Panel::showImgLogo)
        .Add("isHideLogo", &Panel::isHideLogo)
        .Add("m_ServerOptionMax", &Panel::m_ServerOptionMax);
}

void Panel::OnFirstFrame() {
    StartRoutine(Begin());
}

void Panel::OnFrame() {
    m_kTimeMgr.OnUpdate(Time::GetDeltaTime());
}

Routine Panel::Begin() {
    ResourceUpdateModule::CloseUpdateUI();
    co_await WaitForEndOfFrame();
    LoginManager::CallLuaFunction("Init");
    if (LoginManager::Instance()->IsOriginLoginMode()) LoginWithSDK();
}

void Panel::OnLoginButtonClick() {
    const std::string account = InputField_Account->GetText();
    const std::string password = InputField_Password->GetText();
    if (account.empty() || password.empty()) return LoginBoxes::ShowOk(InterfaceText(TEXT_LOGIN_ERROR));

    const Ref<LoginManager> login = LoginManager::Instance();
    login->NeedUpdateRoleListFromServer = false;
    Remember(account, password);
    login->Account = account;
    login->Password = password;
    login->AccountLogin();
}

std::string Panel::GetRememberedPassword() const {
    return UserSecret::Unprotect(Preferences::GetString(kPasswordKey)).value_or("");
}

void Panel::LoginWithOldMode() {
    sdkReloginCount = 0;
    SDKLoginGame();
}

void Panel::OnClickLoginRetry() {
    SDKLogin(&Panel::LoginGameOutsideOriginMode, false);
}

void Panel::LoginWithSDK() {
    Log::Info("The SDK has switched accounts: {0}", SDKManager::hasReceiveRelogin);
    if (SDKManager::hasReceiveRelogin) {
        Log::Info("The account logs in again");
        return SDKLoginGame();
    }
    Log::Info("SDKLogin----");
    LoginManager::CallLuaFunction("ResetUI");
    SDKLogin(&Panel::LoginGameOutsideOriginMode, false);
}

void Panel::SDKLogin(Continuation extraCb, bool isRetry) {
    if (sdkReloginCount == 0) StartLoginTimer();
    DelayEvents();
    m_LoginState = SDKLOGIN;
    if (Button_Sdk_Login) Button_Sdk_Login->SetActive(false);

    const Ref<Panel> self = this;
    SDKManager::hasCallSDKLogin = true;
    SDKManager::SetLoginFailedListener([self] {
        if (self) self->OnSDKLoginFailed();
    });
    SDKManager::Login([self, extraCb, isRetry] {
        if (self) self->OnSDKLoginSucceeded(extraCb, isRetry);
    });
}

void Panel::StartLoginTimer() {
    ConnectingWait::Show();
    ClearLoginTimer();
    _login_timer = m_kTimeMgr.Wait(kSdkLoginSeconds, [this] {
        Log::Info("SDKLogin回调关闭。");
        ClearLoginTimer();
    });
}

void Panel::ClearLoginTimer() {
    if (_login_timer) m_kTimeMgr.Clear(std::exchange(_login_timer, nullptr));
    ConnectingWait::Hide();
}

/// Keeps taps away while the SDK's own screen comes up.
void Panel::DelayEvents() {
    UI_Waiting_Panel_Manager::GetInstance()->ShowUI(FloatType::NORMALWAITTING);
    m_kTimeMgr.Wait(kEventDelaySeconds,
                    [] { UI_Waiting_Panel_Manager::GetInstance()->HideUI(FloatType::NORMALWAITTING); });
}

void Panel::OnSDKLoginFailed() {
    ClearLoginTimer();
    m_LoginState = SDKLOGIN;
    LoginManager::CallLuaFunction("UpdateLoginUI", {SDKLOGIN});
    if (Button_Sdk_Login) Button_Sdk_Login->SetActive(true);
}

void Panel::OnSDKLoginSucceeded(Continuation extraCb, bool isRetry) {
    m_LoginState = SERVER_LOGIN;
    LoginManager::CallLuaFunction("UpdateLoginUI", {SERVER_LOGIN});
    if (!isRetry) LoginManager::CallLuaFunction("CheckOpenNotice");
    (this->*extraCb)();
}

void Panel::LoginGameOutsideOriginMode() {
    if (!LoginManager::Instance()->IsOriginLoginMode()) SDKLoginGame();
}

void Panel::LoginGameAgain() {
    if (sdkReloginCount <= kMaxSdkRetries) return SDKLoginGame();
    Log::Info("sdkReloginCount > 5 HideUI");
    ConnectingWait::Hide();
}

void Panel::SDKLoginGame() {
    if (!SDKManager::hasCallSDKLogin && !SDKManager::hasReceiveRelogin && !SDKManager::hasCallInitialize) return;
    SDKManager::hasCallInitialize = false;
    Log::Info("SDK login game start:{0}", SDKManager::loginSDKCBInfo.has_value());
    if (!SDKManager::loginSDKCBInfo) {
        ++sdkReloginCount;
        return SDKLogin(&Panel::LoginGameAgain, true);
    }

    ClearLoginTimer();
    sdkReloginCount = 0;
    const Ref<LoginManager> login = LoginManager::Instance();
    login->Account = kChannelAccount;
    login->Password = *SDKManager::loginSDKCBInfo;
    LoginManager::CallLuaFunction("SetLoginParams");
    if (login->IsOriginLoginMode()) {
        login->OriginLogin();
    } else {
        login->AccountLogin();
    }
}

void Panel::OnEnterGameButtonClick() {
    if (ServerListConfig::Instance().GetServerState(initServerId) == ServerListConfig::MAINTAIN) {
        return LoginBoxes::ShowOk(TEXT_LOGIN_MAINTAIN);
    }
    UI_Waiting_Panel_Manager::GetInstance()->ShowImageBG();
    LoginManager::Instance()->GameLogin();
}

bool Panel::CheckLoginNoticeExist() const {
    return NoticeConfig::Instance().CheckNoticeExist(NoticeInfoType::LoginNotice);
}

void Panel::ShowLoginNoticeUI(const std::string& _sButtonStr, bool isManual) {
    const std::string label = _sButtonStr.empty() ? InterfaceText(TEXT_CONFIRM) : _sButtonStr;
    const auto openNoAddress = [](const Ref<GameObject>&) {};
    NoticeConfig::Instance().ShowNoticeUI(NoticeInfoType::LoginNotice, openNoAddress, label, "", isManual);
}

void Panel::OnResetCache() {
    ResourceUpdateModule::DeleteLocalCacheDialog(true);
}

void Panel::CloseUI() {
    PanelManager::ClosePanelUI(&gameObject());
    if (!showImgLogo && !isHideLogo) ResourceManager::GetInst()->ReleaseResource(Obj_LogoName);
}
