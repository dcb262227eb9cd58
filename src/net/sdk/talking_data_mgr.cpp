/*
 * Turns game events into an operation name with a JSON object of values, and hands both to the
 * platform's analytics. SetEvent takes an action id with JSON text and either calls the matching
 * method or sends a custom event. The account id is the only value kept between calls: SetAccount
 * stores it and SetLevel sends it, so the account must be set before its levels are reported.
 */
#include "net/sdk/talking_data_mgr.h"

#include "launch/client.h"
#include "net/sdk/channel/sdk_manager.h"
#include "net/sdk/sdk_values.h"
#include "platform/base/strings.h"
#include "platform/phone/phone.h"

using namespace engine;

namespace {

// SetEvent compares these ids as text, so "010001" does not match "10001" and goes out as a custom
// event.
constexpr std::string_view kItemUseEvent = "10001";
constexpr std::string_view kPurchaseEvent = "10002";
constexpr std::string_view kRewardEvent = "10003";
constexpr std::string_view kChargeEvent = "10004";

const RegisterComponent<TalkingDataMgr> kTalkingDataType("TalkingDataMgr");

void Report(const std::string& operation, const Json& values) {
    Phone::Get().analytics->Report(operation, values);
}

/// 1, after logging, for a value that is no number.
template <class Number>
Number ReadNumber(const SdkValues& values, const char* key, std::optional<Number> (*parse)(std::string_view),
                  const char* failureLog) {
    // A bad number does not drop the event: a use event whose item_number is "abc" is still
    // reported, with a count of 1.
    const std::optional<Number> number = parse(values.GetData(key));
    if (!number) Log::Error(failureLog, Format("\"{0}\" is not a number", key));
    return number.value_or(1);
}

}  // namespace

std::string TalkingDataMgr::m_AccountId;
const ClassState TalkingDataMgr::kClassState(m_AccountId);

// A client without an application id still reports its start, with an empty id.
void TalkingDataMgr::Init() {
    Report("Start", {{"application", Client::TalkingDataAppID().value_or("")}, {"channel", SDKManager::ChannelName()}});
}

void TalkingDataMgr::SetAccount(Text accountId, Text accountName, Text gameServer) {
    // Replaces the previous account, so level reports from here on name this one.
    m_AccountId = accountId;
    Report("Account", {{"account", accountId}, {"name", accountName}, {"server", gameServer}});
}

void TalkingDataMgr::SetLevel(int level) {
    Report("Level", {{"account", m_AccountId}, {"level", level}});
}

// ChargeSuccess later sends nothing but the order id, so the item, the amounts and the payment
// method have to be given here, under the same id.
void TalkingDataMgr::RequestCharge(Text orderId, Text iapId, double currencyAmount, Text currencyType,
                                   double virtualCurrencyAmount, Text pMethod) {
    Report("ChargeRequest", {{"order", orderId},
                             {"item", iapId},
                             {"amount", currencyAmount},
                             {"currency", currencyType},
                             {"virtualAmount", virtualCurrencyAmount},
                             {"method", pMethod}});
}

void TalkingDataMgr::ChargeSuccess(Text orderId) {
    Report("ChargeSuccess", {{"order", orderId}});
}

void TalkingDataMgr::OnGetReward(double currencyAmount, Text reason) {
    Report("Reward", {{"amount", currencyAmount}, {"reason", reason}});
}

void TalkingDataMgr::Purchase(Text item, int itemNumber, double priceInVirtualCurrency) {
    Report("Purchase", {{"item", item}, {"count", itemNumber}, {"price", priceInVirtualCurrency}});
}

void TalkingDataMgr::UseItem(Text item, int itemNumber) {
    Report("Use", {{"item", item}, {"count", itemNumber}});
}

void TalkingDataMgr::SetMission(Text missionId, MissionState state, Text failReason) {
    // The reason is sent for a failed mission only and is ignored for the other two states.
    switch (state) {
        case MissionState::Begin: return Report("MissionBegun", {{"mission", missionId}});
        case MissionState::Complete: return Report("MissionCompleted", {{"mission", missionId}});
        case MissionState::Failed: return Report("MissionFailed", {{"mission", missionId}, {"reason", failReason}});
    }
}

void TalkingDataMgr::SetEvent(Text actionId, Text data) {
    const std::optional<SdkValues> values = SdkValues::Parse(data);
    // Data that does not parse drops the whole event, unlike a single bad number inside it.
    if (!values) return Log::Error("自定义打点事件{0}数据源异常", actionId);

    if (actionId == kItemUseEvent) {
        const int count = ReadNumber(*values, "item_number", ParseInt, "获取物品使用数量失败,Exception:{0}");
        UseItem(values->GetData("item_name"), count);
    } else if (actionId == kPurchaseEvent) {
        // Count and price fall back separately: item_number "5" with price "x" logs once and
        // reports 5 items at price 1.
        const int count = ReadNumber(*values, "item_number", ParseInt, "获取购买物品数量失败,Exception:{0}");
        const double price = ReadNumber(*values, "price", ParseDouble, "获取购买物品价格失败,Exception:{0}");
        Purchase(values->GetData("item_name"), count, price);
    } else if (actionId == kRewardEvent) {
        const double amount = ReadNumber(*values, "diamond_number", ParseDouble, "A reward has no amount: {0}");
        OnGetReward(amount, values->GetData("source"));
    } else if (actionId == kChargeEvent) {
        ChargeSuccess(values->GetData("game_order_id"));
    } else {
        // An id without a branch above sends its whole map unchanged, so a new custom event needs
        // no code here.
        Report("Event", {{"action", actionId}, {"parameters", values->attMap()}});
    }
}
