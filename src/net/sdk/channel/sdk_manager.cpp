// The login state. Reports and payments stand in sdk_manager_reports.cpp.
#include "net/sdk/channel/sdk_manager.h"

#include "launch/client.h"
#include "net/login/login_manager.h"
#include "net/sdk/channel/kavo_sdk_mgr.h"
#include "net/sdk/channel/sdk_event_controller.h"
#include "platform/scene/scene_manager.h"

using namespace engine;

bool SDKManager::ThirdReviewMode::receivedCheckReview = false;
bool SDKManager::ThirdReviewMode::isReview = false;
bool SDKManager::hasCallSDKLogin = false;
std::optional<std::string> SDKManager::loginSDKCBInfo;
bool SDKManager::isLogoutSucc = false;
bool SDKManager::isSwitchAcc = false;
bool SDKManager::hasReceiveRelogin = false;
bool SDKManager::hasCallInitialize = false;
std::optional<int> SDKManager::_channelId;
SDKManager::Listener SDKManager::_loginCallback;
SDKManager::Listener SDKManager::_loginFailCallback;
bool SDKManager::isInitRetry = false;
bool SDKManager::isInitSucc = false;
bool SDKManager::logoutDoNotNeedRep = false;
LuaFunction SDKManager::payCallback;
SDKManager::UserAttribute SDKManager::userAttr;
std::optional<SDKManager::RoleAttribute> SDKManager::roleAttr;
// Takes in the static fields defined above, and comes after them because statics in one source
// file are initialised in order of definition. A new static field has to be added to the list by
// hand.
const ClassState SDKManager::kClassState(ThirdReviewMode::receivedCheckReview, ThirdReviewMode::isReview,
                                         hasCallSDKLogin, loginSDKCBInfo, isLogoutSucc, isSwitchAcc, hasReceiveRelogin,
                                         hasCallInitialize, _channelId, _loginCallback, _loginFailCallback, isInitRetry,
                                         isInitSucc, logoutDoNotNeedRep, payCallback, userAttr, roleAttr);

// The object carries the name by which notifications find their receiver, and it must outlive
// scene changes or they would no longer arrive.
SDKManager::SDKManager() : _container(GameObject::Create(KavoSDKMgr::SDK_RECEIVER)) {
    _container->AddComponent<SDKEventController>();
    KeepAcrossScenes(*_container);
}

void SDKManager::InitSDK() {
    KavoSDKMgr::Inst().Init();
}

int SDKManager::ChannelId() {
    // The optional itself tells whether the SDK was asked, so an id of 0 is cached like any other.
    if (!_channelId) _channelId = KavoSDKMgr::Inst().channelId();
    return *_channelId;
}

int SDKManager::GetBaseChannel() {
    return Client::kBaseChannel;
}

void SDKManager::Login(Listener loginCallback) {
    Log::Info("Login--->{0},{1}", !loginCallback, isInitSucc);
    hasReceiveRelogin = false;
    if (loginCallback) _loginCallback = std::move(loginCallback);
    // Before the SDK is ready, a login only starts the initialisation. The flag is set first, so
    // that `OnInitFinished` finds it however soon the answer comes, and then repeats the login
    // with the callback held here.
    isInitRetry = !isInitSucc;
    if (isInitSucc) {
        KavoSDKMgr::Inst().Login();
    } else {
        Instance().InitSDK();
    }
}

void SDKManager::OnInitFinished(bool success) {
    isInitSucc = success;
    // Clearing the flag while reading it makes the retry run once. An initialisation that no login
    // waits for just records its result.
    if (!std::exchange(isInitRetry, false)) return;
    if (success) {
        Login(nullptr);
    } else {
        InvokeLoginFailCallback();
    }
}

void SDKManager::OnLoggedIn(std::string loginData) {
    loginSDKCBInfo = std::move(loginData);
    // The data is stored before the callback runs, so the callback can read it. The callback is
    // taken out of the field first, so that one which starts another login can set a new callback
    // without losing it.
    if (const Listener callback = std::exchange(_loginCallback, nullptr)) callback();
}

void SDKManager::InvokeLoginFailCallback() {
    if (const Listener callback = std::exchange(_loginFailCallback, nullptr)) callback();
}

void SDKManager::OnSDKLoginGame(std::string id, std::string name, std::string token) {
    userAttr = {std::move(id), std::move(name), std::move(token)};
    hasCallSDKLogin = false;
    hasReceiveRelogin = false;
    loginSDKCBInfo.reset();
}

void SDKManager::Logout() {
    isLogoutSucc = false;
    logoutDoNotNeedRep = false;
    KavoSDKMgr::Inst().Logout();
}

void SDKManager::LogoutDoNotNeedRep() {
    logoutDoNotNeedRep = true;
    KavoSDKMgr::Inst().Logout();
}

void SDKManager::OnLoggedOut(bool success) {
    loginSDKCBInfo.reset();
    // A logout of this kind resets the state whether or not it succeeded, and leaves nothing for
    // `FollowAccountChanges` to act on.
    if (logoutDoNotNeedRep) return Initialize();
    isLogoutSucc = success;
}

void SDKManager::OnAccountSwitched(bool success) {
    // Only recorded here; the game's own logout follows from the main loop.
    isSwitchAcc = success;
    hasReceiveRelogin = true;
}

// The failure callback, the channel id and the result of the SDK's initialisation are kept.
void SDKManager::Initialize() {
    hasCallSDKLogin = false;
    isLogoutSucc = false;
    isSwitchAcc = false;
    hasReceiveRelogin = false;
    logoutDoNotNeedRep = false;
    loginSDKCBInfo.reset();
    _loginCallback = nullptr;
    hasCallInitialize = true;
}

void SDKManager::FollowAccountChanges() {
    const Ref<LoginManager> login = LoginManager::Instance();
    // Without a login manager the flags stay set, and a later call handles them.
    if (!login) return;
    if (isLogoutSucc) {
        // This also clears `isSwitchAcc`, so a logout and a switch reported together log the game
        // out once.
        Initialize();
        login->Logout();
    }
    if (std::exchange(isSwitchAcc, false)) login->Logout();
}

void SDKManager::ExitGame() {
    Log::Info("ExitGame--->");
    KavoSDKMgr::Inst().ExitGame();
}

void SDKManager::OpenOppoCommunity() {
    KavoSDKMgr::Inst().OpenOppoCommunity();
}
