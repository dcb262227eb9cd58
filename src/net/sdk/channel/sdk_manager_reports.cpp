// What the channel is told about the role, and payments. The order of the keys is part of the format.
#include "launch/client.h"
#include "launch/config/debug_config.h"
#include "launch/config/product_config.h"
#include "launch/config/web_config.h"
#include "net/login/models/player.h"
#include "net/sdk/channel/attr_name.h"
#include "net/sdk/channel/kavo_sdk_mgr.h"
#include "net/sdk/channel/sdk_manager.h"
#include "platform/base/strings.h"
#include "services/server_time.h"

using namespace engine;
using namespace AttrName;
using UploadType = SDKManager::UploadType;

namespace {

/// The player's values that the channel hears of.
enum PlayerValue : std::uint32_t {
    // These numbers are the keys that `ValueOf` looks up and `OnValueChanged` compares with, so
    // they must match the keys of the player's values.
    kSavedBalance = 1,
    kCoins = 2,
    kExtraParameter = 3,
    kLevel = 5,
    kPower = 6,
    kVipLevel = 17,
};

// The script receives these as the numbers 0, 1 and 2, so their order must stay.
enum PayResult { kPaid, kPayFailed, kPayCanceled };

/// An item of this type is a number of coins, which goes before its name.
constexpr int kCoinItemType = 1;

std::int64_t ValueOf(PlayerValue key) {
    return Player::Self().GetValues().GetValue(key);
}

/// Null for a kind that is never reported.
const char* CodeOf(UploadType type) {
    switch (type) {
        case UploadType::CreateRole: return KavoSDKMgr::CREATE_ROLE;
        case UploadType::EnterGame: return KavoSDKMgr::ENTER_GAME;
        case UploadType::RoleLevelUp: return KavoSDKMgr::ROLE_LEVEL_UP;
        case UploadType::ExitGame: return KavoSDKMgr::EXIT_GAME;
        case UploadType::CompleteTutorial: return KavoSDKMgr::COMPLETE_TUTORIAL;
        case UploadType::PaySuccess: return KavoSDKMgr::PAY_SUCCESS;
        case UploadType::VipLevelUp: return KavoSDKMgr::VIP_LEVEL_UP;
        case UploadType::FirstCharge: return KavoSDKMgr::FIRST_CHARGE;
        case UploadType::BuyPrivilege: return KavoSDKMgr::ON_BUY_PRIVILEGE;
        // Of the present kinds, only `ChangeLanguage` ends up here.
        default: return nullptr;
    }
}

void WriteZone(SdkValues& values) {
    values.SetInt(SERVER_ID, Client::Zone);
    values.SetData(SERVER_NAME, Client::ZoneName.value_or(""));
}

/// None, after logging, when it is no number.
std::optional<float> PriceOf(const SdkValues& item) {
    const auto debug = DebugConfig::Instance();
    // With the debug flag on, the item's own amount is not read and may be missing.
    const std::string text = debug->pay_debug_flag ? debug->pay_debug_flag_value : item.Require("amount");
    const std::optional<double> price = ParseDouble(text);
    // The range is checked before the cast, because converting a double beyond the range of float
    // is undefined. "1e39" is turned down, and so is NaN, since it fails every such comparison.
    if (price && std::abs(*price) <= std::numeric_limits<float>::max()) return static_cast<float>(*price);
    Log::Error("商品价格获取失败，无法支付：\"{0}\" is not a number", text);
    return std::nullopt;
}

/// False when the item has no price.
bool WriteItem(SdkValues& request, const SdkValues& item) {
    const std::string localId = item.Require("item_local_id");
    const bool hasStoreIds = ProductConfig::hasSeverConfig;
    // With the product table loaded, the id is looked up from the local id; the item's own "id" is
    // required only without it.
    request.SetData(ITEM_ID, hasStoreIds ? ProductConfig::Instance().GetProductId(localId) : item.Require("id"));
    request.SetData(ITEM_LOCAL_ID, localId);

    const std::optional<float> price = PriceOf(item);
    // The request is half filled at this point, so the caller must drop it on false.
    if (!price) return false;
    request.SetData(REAL_PRICE, Format("{0}", *price));
    request.SetData(ITEM_DESC, item.Require("desc"));
    request.SetData(RATIO, item.Require("ratio"));

    // A type that is no integer gives an empty optional, which equals no number, so the item
    // counts as an ordinary one. For type "1", count "60" and name "Coins", the item count is "60"
    // and the name "60Coins"; for another type they are "1" and "Coins". The coin number is "60"
    // in both cases.
    const bool isCoins = ParseInt(item.Require("type")) == kCoinItemType;
    const std::string count = item.Require("count");
    request.SetData(ITEM_COUNT, isCoins ? count : "1");
    request.SetData(COIN_NUM, count);
    request.SetData(ITEM_NAME, (isCoins ? count : "") + item.Require("name"));

    request.SetInt(VIP_LEVEL, ValueOf(kVipLevel));
    request.SetData(BILL_NUMBER, item.Require("cp_order"));
    request.SetData(CP_CALLBACK_URL, WebConfig::Instance()->GetPayCallbackUrl().value_or(""));
    request.SetData(GIFT_ID, "");
    return true;
}

}  // namespace

std::string SDKManager::RoleAttribute::ToString() const {
    return Format("roleId:{0}roleLevel:{1}roleName:{2}roleCT:{3}roleLUT:{4}", roleId, roleLevel, roleName, roleCT,
                  roleLUT);
}

void SDKManager::OnPlyerLogin(std::uint64_t ct) {
    // Creates a placeholder with id 0 and level 0 if there is no role yet, so that the creation
    // time is held until `TakeRoleFromPlayer` fills in the rest and carries the time over.
    if (!roleAttr) roleAttr = RoleAttribute();
    roleAttr->roleCT = std::to_string(ct);
}

void SDKManager::OnRoleCreate(std::uint64_t roleId, std::string name, std::uint64_t ct) {
    // A new role starts at level 1, and its level-up time stays empty.
    roleAttr = RoleAttribute{roleId, 1, std::move(name), std::to_string(ct)};
    Upload(UploadType::CreateRole);
    Log::Info("OnRoleCreate-->{0}", roleAttr->ToString());
}

void SDKManager::OnRoleLogin() {
    // This has to come first: it sets `roleAttr`, which the report reads and the log line
    // dereferences.
    TakeRoleFromPlayer("");
    Upload(UploadType::EnterGame);
    Log::Info("OnRoleLogin-->{0}", roleAttr->ToString());
}

void SDKManager::OnValueChanged(std::uint32_t key, std::int64_t value, int /*source*/) {
    if (key != kLevel || value <= 0) return;
    // The player's level already includes the change, so subtracting gives the level before it.
    // Level 12 after a change of 2 gives 10 and is reported; level 12 after a change of 12 gives
    // 0, a first filling of the value and no rise, and is not.
    const std::int64_t levelBefore = WrappingDifference(ValueOf(kLevel), value);
    if (levelBefore <= 0) return;
    TakeRoleFromPlayer(std::to_string(ServerTime::GetCurTime() / 1000));
    Upload(UploadType::RoleLevelUp);
}

void SDKManager::OnTutorialComplete() {
    // Without a role there is nothing to report on, and the call does nothing.
    if (roleAttr) Upload(UploadType::CompleteTutorial);
}

void SDKManager::OnPaySuccess(const std::string& orderId) {
    if (roleAttr) Upload(UploadType::PaySuccess, orderId);
}

void SDKManager::TakeRoleFromPlayer(std::string levelUpTime) {
    const Player& player = Player::Self();
    // Saved before `roleAttr` is replaced, because the creation time is not taken from the player.
    const std::string createTime = roleAttr ? roleAttr->roleCT : "";
    roleAttr = RoleAttribute{player.Id, ValueOf(kLevel), player.NickName, createTime, std::move(levelUpTime)};
}

void SDKManager::WriteRole(SdkValues& values) {
    // With no role yet, the defaults are written: id 0, an empty name and level 0. `roleAttr`
    // itself stays empty.
    const RoleAttribute role = roleAttr.value_or(RoleAttribute());
    values.SetInt(ROLE_ID, role.roleId);
    values.SetData(ROLE_NAME, role.roleName);
    values.SetInt(ROLE_LEVEL, role.roleLevel);
}

void SDKManager::Upload(UploadType type, const std::string& extraParams) {
    const char* const code = CodeOf(type);
    // Leaving before the report is built also avoids using up a number of `data_ins_key`.
    if (!code) return;

    KavoSDKMgr::KavoBaseData report;
    // The order id is written ahead of the type, and only for this kind; the extra text is ignored
    // for the others.
    if (type == UploadType::PaySuccess) report.SetData(BILL_NUMBER, extraParams);
    report.SetData(DATA_TYPE, code);
    report.SetData(USER_ID, userAttr.userId);
    report.SetData(USER_NAME, userAttr.userName);
    report.SetData(SESSION_ID, userAttr.userToken);
    WriteZone(report);
    WriteRole(report);
    report.SetData(ROLE_LEVELUP_TIME, roleAttr ? roleAttr->roleLUT : "");
    report.SetData(ROLE_CREATE_TIME, roleAttr ? roleAttr->roleCT : "");
    report.SetInt(ROLE_POWER, ValueOf(kPower));
    report.SetInt(VIP_LEVEL, ValueOf(kVipLevel));

    const auto guild = Player::Self().GetLua()->GetMyGuild();
    // A player without a guild is reported with an empty name, so the key is still there.
    report.SetData(PARTY_NAME, guild ? guild->Name() : "");
    report.SetInt(SAVED_BALANCE, ValueOf(kSavedBalance));
    report.SetInt(COIN_NUM, ValueOf(kCoins));
    report.SetInt(EXTRA_PARAMS, ValueOf(kExtraParameter));
    KavoSDKMgr::Inst().UploadGameInfo(report);
}

void SDKManager::PayItem(const std::string& itemData, LuaFunction callback) {
    // Stored before any check, so the previous request's callback is replaced even if this request
    // goes no further.
    payCallback = std::move(callback);
    const std::optional<SdkValues> item = SdkValues::Parse(itemData);
    if (!item) return Log::Warning("The item to pay for is no JSON object");
    if (!roleAttr) throw Error("nothing can be paid for before a role has entered the game");

    const std::string payType = item->Require("pay_type");
    KavoSDKMgr::KavoBaseData request;
    request.SetData(PAY_TYPE, payType);
    WriteZone(request);
    request.SetData(USER_ID, userAttr.userId);
    WriteRole(request);
    request.SetInt(SAVED_BALANCE, ValueOf(kSavedBalance));

    // Pay types "3" and "4" skip `WriteItem`, so their request carries only the pay type, zone,
    // user, role and balance, and the item needs no price. For other types a missing price means
    // that the SDK is not called.
    const bool isMinimal = payType == KavoSDKMgr::EXTRA || payType == KavoSDKMgr::EXTRA2;
    if (isMinimal || WriteItem(request, *item)) KavoSDKMgr::Inst().PayItem(request);
}

void SDKManager::OnPayResult(int code) {
    // Failure is the default, so codes such as 501, 503 and 504 all give 1. Only 100 gives 0, and
    // only 502 gives 2.
    PayResult result = kPayFailed;
    if (code == KavoSDKMgr::SUCCESS) result = kPaid;
    if (code == KavoSDKMgr::PAY_CANCEL) result = kPayCanceled;
    const LuaFunction callback = payCallback;  // it may ask for the next payment
    if (callback) callback.TryCall(result);
}
