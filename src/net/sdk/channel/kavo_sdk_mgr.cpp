/*
 * Carries calls from the game to the channel SDK and brings its notifications back. Outgoing calls
 * go by method name through `Call` to the current activity, with maps turned into text first.
 * Results of actions such as a login or a payment arrive later in `OnKavoSDKEvent`, which reads
 * the result code and passes the outcome to `SDKManager`, or to `LoginManager` for a confirmed
 * exit.
 */
#include "net/sdk/channel/kavo_sdk_mgr.h"

#include "net/login/login_manager.h"
#include "net/sdk/channel/attr_name.h"
#include "net/sdk/channel/sdk_manager.h"
#include "platform/base/strings.h"
#include "platform/phone/phone.h"

using namespace engine;
using Event = KavoSDKMgr::KavoEventType;

namespace {

// The activity is looked up anew for each call. Methods are found by their text, so the compiler
// does not notice a misspelt name.
std::string Call(const std::string& method, const ChannelActivity::Arguments& arguments = {}) {
    return Phone::Get().currentActivity->Call(method, arguments);
}

}  // namespace

EnumNames NamesOf(Event) {
    using enum KavoSDKMgr::KavoEventType;
    return {{"Init", Init},       {"Login", Login},       {"Logout", Logout}, {"Relogin", Relogin},
            {"VipInfo", VipInfo}, {"ExitGame", ExitGame}, {"Pay", Pay},       {"CheckReview", CheckReview}};
}

void KavoSDKMgr::Init() const {
    Call("InitSDK");
}

void KavoSDKMgr::Login() const {
    Call("Login");
}

void KavoSDKMgr::Logout() const {
    Call("Logout");
}

void KavoSDKMgr::SwitchAccount() const {
    Call("SwitchAccount");
}

void KavoSDKMgr::OpenOppoCommunity() const {
    Call("OpenOppoCommunity");
}

void KavoSDKMgr::ShowToolBar(bool visible) const {
    Call("ShowToolBar", {visible});
}

std::string KavoSDKMgr::GetChannel() const {
    return Call("GetChannel");
}

std::string KavoSDKMgr::GetSdkVersion() const {
    return Call("GetVersion");
}

void KavoSDKMgr::UploadGameInfo(const KavoBaseData& roleInfo) const {
    Call("SubmitGameData", {roleInfo.DataToString()});
}

void KavoSDKMgr::PayItem(const KavoBaseData& payInfo) const {
    Call("PayItem", {payInfo.DataToString()});
}

void KavoSDKMgr::GetVipInfo(const std::string& userId) const {
    // This one goes through a general entry point, with the function's name as the first argument.
    Call("CallAnyFunction", {"GetVipInfo", userId});
}

void KavoSDKMgr::ExitGame() const {
    Call("ExitGame");
}

void KavoSDKMgr::OnExitGame() const {
    // Passes one empty argument, which is not the same as passing none.
    Call("OnExitGame", {std::string()});
}

int KavoSDKMgr::channelId() const {
    const std::string channel = GetChannel();
    // A channel text of "12" gives 12, while "abc" is logged and gives 0.
    const std::optional<int> id = ParseInt(channel);
    if (!id) Log::Error("channelid is not type of int:\"{0}\"", channel);
    return id.value_or(0);
}

// The id and token come from the notification, while the channel and version are asked of the SDK
// on the spot. The channel stays text here and need not be a number.
std::string KavoSDKMgr::ConvertToLoginData(const KavoBaseData& userInfo) const {
    return ToJsonText({{"id", userInfo.GetData(AttrName::USER_ID)},
                       {"token", userInfo.GetData(AttrName::SESSION_ID)},
                       {"data", GetChannel()},
                       {"version", GetSdkVersion()}});
}

void KavoSDKMgr::LogEvents(const std::string& eventId, const std::string& content) const {
    if (eventId != std::to_string(TYPE_RECHARGE_SUCCESS)) return;
    KavoBaseData report;
    report.SetData(AttrName::DATA_TYPE, GAME_PURCHASE);
    const std::optional<SdkValues> recharge = SdkValues::Parse(content);
    // Content that does not parse, or has no price, sends nothing.
    if (!recharge || !recharge->Has("price")) return;

    report.SetData(AttrName::REAL_PRICE, recharge->GetData("price"));
    report.SetData(AttrName::ITEM_NAME, recharge->GetData("item_name"));
    report.SetData(AttrName::BILL_NUMBER, recharge->GetData("game_order_id"));
    if (recharge->Has("pay_type")) report.SetData(AttrName::PAY_TYPE, recharge->GetData("pay_type"));
    UploadGameInfo(report);
}

void KavoSDKMgr::LogEventsByDataType(const std::string& dataType) const {
    KavoBaseData report;
    report.SetData(AttrName::DATA_TYPE, dataType);
    UploadGameInfo(report);
}

void KavoSDKMgr::OnKavoSDKEvent(KavoEventType eventType, const std::string& eventStr) const {
    Log::Info("OnKavoSDKEvent--->eventType:{0}", eventType);
    KavoBaseData data;
    int code = FAILURE;
    // The guard covers both the parsing and the result code, so an unreadable text ends here
    // before any login state is touched.
    const bool isReadable = RunGuarded("reading a notification of the channel SDK", [&] {
        data.StringToData(eventStr);
        code = data.GetInt(AttrName::RESULT_CODE);
    });
    if (!isReadable) return;

    // Only 100 is a success. A cancelled login (201) and a failed one (202) thus take the same
    // path.
    const bool success = code == SUCCESS;
    switch (eventType) {
        case Event::Init: return SDKManager::OnInitFinished(success);
        case Event::Login:
            return success ? SDKManager::OnLoggedIn(ConvertToLoginData(data)) : SDKManager::InvokeLoginFailCallback();
        case Event::Logout: return SDKManager::OnLoggedOut(success);
        case Event::Relogin: return SDKManager::OnAccountSwitched(success);
        case Event::VipInfo: return;
        case Event::ExitGame:
            if (code == EXIT_COMFIRM) LoginManager::Instance()->ExitGame();
            return;
        // The raw code is passed on because a cancel, 502, must be told from a failure.
        case Event::Pay: return SDKManager::OnPayResult(code);
        case Event::CheckReview:
            // Set whatever the outcome, so that an answer of "no review" differs from no answer
            // yet.
            SDKManager::ThirdReviewMode::receivedCheckReview = true;
            SDKManager::ThirdReviewMode::isReview = success;
            return;
    }
}
