#pragma once

/// The keys that both SDKs take and give in their maps. Each SDK's own list adds what only it knows.
namespace SdkKeys {

inline constexpr const char* APP_NAME = "app_name";
inline constexpr const char* APP_KEY = "app_key";
inline constexpr const char* APP_ID = "app_id";
inline constexpr const char* CHANNEL_ID = "channel_id";
inline constexpr const char* USER_NAME = "user_name";
inline constexpr const char* USER_ID = "user_id";
inline constexpr const char* SESSION_ID = "session_id";
inline constexpr const char* ACCOUNT_TYPE = "account_type";
inline constexpr const char* ROLE_ID = "role_id";
inline constexpr const char* ROLE_NAME = "role_name";
inline constexpr const char* ROLE_LEVEL = "role_level";
inline constexpr const char* ROLE_CREATE_TIME = "role_create_time";
inline constexpr const char* ROLE_LEVELUP_TIME = "role_levelup_time";
inline constexpr const char* ROLE_POWER = "role_power";
inline constexpr const char* SERVER_ID = "server_id";
inline constexpr const char* SERVER_NAME = "server_name";
inline constexpr const char* SAVED_BALANCE = "saved_balance";
inline constexpr const char* VIP_LEVEL = "vip_level";
inline constexpr const char* IS_VIP = "isVip";
inline constexpr const char* LEVEL = "level";
inline constexpr const char* TYPE = "type";
inline constexpr const char* PARTY_NAME = "party_name";
inline constexpr const char* PAY_TYPE = "pay_type";
inline constexpr const char* REAL_PRICE = "real_price";
inline constexpr const char* ORGIN_PRICE = "orgin_price";
inline constexpr const char* ITEM_COUNT = "item_count";
inline constexpr const char* GOODS_NUM = "goods_num";
inline constexpr const char* ITEM_ID = "item_id";
inline constexpr const char* ITEM_LOCAL_ID = "item_local_id";
inline constexpr const char* ITEM_SERVER_ID = "item_server_id";
inline constexpr const char* ITEM_NAME = "item_name";
inline constexpr const char* ITEM_DESC = "item_desc";
inline constexpr const char* BILL_NUMBER = "bill_number";
inline constexpr const char* GIFT_ID = "gift_id";
inline constexpr const char* RATIO = "ratio";
inline constexpr const char* COIN_NUM = "coin_num";
inline constexpr const char* CP_CALLBACK_URL = "cp_callback_url";
inline constexpr const char* DATA_TYPE = "data_type";
inline constexpr const char* EXTRA_PARAMS = "extra_params";
inline constexpr const char* LANGUAGE_NAME = "language_name";
inline constexpr const char* RESERVED_PARAM_1 = "reserved_param_1";
inline constexpr const char* RESERVED_PARAM_2 = "reserved_param_2";
inline constexpr const char* RESERVED_PARAM_3 = "reserved_param_3";
inline constexpr const char* RESULT_CODE = "result_code";

}  // namespace SdkKeys
