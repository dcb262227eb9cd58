#pragma once

#include "net/sdk/sdk_values.h"
#include "platform/base/enum_names.h"
#include "platform/base/single.h"

/// The one place that calls into the channel SDK, and that decodes its notifications.
class KavoSDKMgr {
public:
    enum class KavoEventType { Init, Login, Logout, Relogin, VipInfo, ExitGame, Pay, CheckReview };

    /// The values of "result_code".
    enum ErrorCode {
        FAILURE = -100,
        SUCCESS = 100,
        INIT_FAILURE = 101,
        LOGIN_CANCEL = 201,
        LOGIN_FAILURE = 202,
        LOGIN_OTHER = 203,
        SWITCH_FAILURE = 301,
        EXIT_COMFIRM = 401,
        EXIT_CANCEL = 402,
        PAY_FAILURE = 501,
        PAY_CANCEL = 502,
        PAY_PAYING = 503,
        PAY_NOCALLBACK = 504,
        PAY_OTHER = 505,
        VIP_FAILURE = 601,
    };

    // The values of "data_type".
    static constexpr const char* ENTER_GAME = "1";
    static constexpr const char* CREATE_ROLE = "2";
    static constexpr const char* ROLE_LEVEL_UP = "3";
    static constexpr const char* EXIT_GAME = "4";
    static constexpr const char* GAME_PURCHASE = "5";
    static constexpr const char* COMPLETE_TUTORIAL = "6";
    static constexpr const char* PAY_SUCCESS = "7";
    static constexpr const char* FIRST_CHARGE = "8";
    static constexpr const char* ON_BUY_PRIVILEGE = "9";
    static constexpr const char* VIP_LEVEL_UP = "10";
    static constexpr const char* CHANGE_LANGUAGE = "201";
    static constexpr const char* UNZIP_RES_COMPLETE = "301";
    static constexpr const char* UPDATE_RES_COMPLETE = "302";
    static constexpr const char* LOADING_COMPLETE = "303";

    // The values of "pay_type".
    static constexpr const char* IAP = "1";
    static constexpr const char* THIRDPAY = "2";
    static constexpr const char* EXTRA = "3";
    static constexpr const char* EXTRA2 = "4";

    static constexpr const char* SDK_RECEIVER = "sdk_receiver";
    static constexpr int TYPE_RECHARGE_SUCCESS = 10004;

    /// A map that starts with a number of its own, under "data_ins_key".
    class KavoBaseData : public SdkValues {
    public:
        KavoBaseData() { SetInt("data_ins_key", Inst().ins_key_count++); }
    };

    static KavoSDKMgr& Inst() { return engine::Single<KavoSDKMgr>(); }

    void Init() const;
    void Login() const;
    void Logout() const;
    void SwitchAccount() const;
    void OpenOppoCommunity() const;
    void ShowToolBar(bool visible) const;
    std::string GetChannel() const;
    std::string GetSdkVersion() const;
    void UploadGameInfo(const KavoBaseData& roleInfo) const;
    void PayItem(const KavoBaseData& payInfo) const;
    void GetVipInfo(const std::string& userId) const;
    void ExitGame() const;
    void OnExitGame() const;
    /// The notifications find their receiver by its name.
    void SetListener() const {}

    /// 0, after logging, for a channel text that is no integer.
    int channelId() const;
    /// What the login server takes in place of a password. It must stay out of the log.
    std::string ConvertToLoginData(const KavoBaseData& userInfo) const;

    /// Forwards a successful recharge, and no other event.
    void LogEvents(const std::string& eventId, const std::string& content) const;
    void LogEventsByDataType(const std::string& dataType) const;

    /// Applies a notification to `SDKManager`. One without an integer result code is logged and changes nothing.
    void OnKavoSDKEvent(KavoEventType eventType, const std::string& eventStr) const;

private:
    int ins_key_count = 0;
};

engine::EnumNames NamesOf(KavoSDKMgr::KavoEventType);
