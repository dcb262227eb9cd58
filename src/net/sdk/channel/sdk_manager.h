#pragma once

#include <functional>
#include <optional>

#include "platform/scene/common.h"
#include "platform/script/handles.h"

class SdkValues;

/// The game's side of the channel SDK: its login state, the reports about the role, and payments.
class SDKManager {
public:
    using Listener = std::function<void()>;

    enum class UploadType {
        CreateRole,
        EnterGame,
        RoleLevelUp,
        ExitGame,
        CompleteTutorial,
        PaySuccess,
        ChangeLanguage,
        VipLevelUp,
        FirstCharge,
        BuyPrivilege,
    };

    struct ThirdReviewMode {
        static constexpr bool needCheckReview = false;
        static bool receivedCheckReview;
        static bool isReview;
    };

    /// The first call makes the object on which the SDK's notifications arrive.
    static SDKManager& Instance() { return Single<SDKManager>(); }
    SDKManager();
    void InitSDK();
    void Init() { InitSDK(); }

    // The channel.

    /// The SDK is asked once.
    static int ChannelId();
    static std::string ChannelName() { return _channelName; }
    static int GetBaseChannel();
    static int GetGroupChannel() { return ChannelId() + GetBaseChannel(); }

    // Logging in and out. Each callback runs once.

    /// Without a callback, the one held stays.
    static void Login(Listener loginCallback);
    static void SetLoginFailedListener(Listener callBack) { _loginFailCallback = std::move(callBack); }
    static void InvokeLoginFailCallback();
    /// The login server has accepted the SDK's login data.
    static void OnSDKLoginGame(std::string id, std::string name, std::string token);
    /// The game follows the SDK's answer with a logout of its own.
    static void Logout();
    static void LogoutDoNotNeedRep();
    /// Resets the login state.
    static void Initialize();
    /// Logs the game out if the SDK has reported a logout or another account. The main loop calls it.
    static void FollowAccountChanges();
    static void ExitGame();
    static void OpenOppoCommunity();

    // The SDK's notifications.

    static void OnInitFinished(bool success);
    static void OnLoggedIn(std::string loginData);
    static void OnLoggedOut(bool success);
    static void OnAccountSwitched(bool success);
    static void OnPayResult(int code);

    // Reports.

    static void OnPlyerLogin(std::uint64_t ct);
    static void OnRoleCreate(std::uint64_t roleId, std::string name, std::uint64_t ct);
    static void OnRoleLogin();
    /// `value` is the change.
    static void OnValueChanged(std::uint32_t key, std::int64_t value, int source);
    static void OnTutorialComplete();
    static void OnPaySuccess(const std::string& orderId);
    static void Upload(UploadType type, const std::string& extraParams = {});
    // This channel takes no report of these.
    static void OnBuyPrivilege() {}
    static void OnChangeLanguage(const std::string& /*lan*/) {}
    static void OnExitGame() {}

    // Payments.

    /// The callback gets 0 for success, 2 for a cancel and 1 for anything else, until the next request replaces it.
    /// Throws for an item that lacks a key, and before a role is known.
    static void PayItem(const std::string& itemData, engine::LuaFunction callback);
    static void Pay(const std::string& itemData, engine::LuaFunction callback) { PayItem(itemData, callback); }

    static bool hasCallSDKLogin;  // and no game login has followed yet
    static std::optional<std::string> loginSDKCBInfo;
    static bool isLogoutSucc;
    static bool isSwitchAcc;
    static bool hasReceiveRelogin;  // an account switch, since the last game login
    static bool hasCallInitialize;

private:
    struct UserAttribute {
        std::string userId;
        std::string userName;
        std::string userToken;
    };

    struct RoleAttribute {
        std::string ToString() const;

        std::uint64_t roleId = 0;
        std::int64_t roleLevel = 0;
        std::string roleName;
        std::string roleCT;   // when it was created
        std::string roleLUT;  // when it last rose a level
    };

    static constexpr const char* _channelName = "official";

    static void TakeRoleFromPlayer(std::string levelUpTime);
    static void WriteRole(SdkValues& values);

    static std::optional<int> _channelId;
    static Listener _loginCallback;
    static Listener _loginFailCallback;
    static bool isInitRetry;  // a login waits for the initialisation that it has started
    static bool isInitSucc;
    static bool logoutDoNotNeedRep;
    static engine::LuaFunction payCallback;
    static UserAttribute userAttr;
    static std::optional<RoleAttribute> roleAttr;
    static const engine::ClassState kClassState;

    Ref<GameObject> _container;
};
