#pragma once

#include "net/sdk/sdk_keys.h"

// The second SDK's keys and codes. They differ in part from those of the channel SDK's bridge.
namespace kavosdk {

namespace AttName {

using namespace SdkKeys;

inline constexpr const char* SUB_CHANNEL_ID = "sub_channel_id";
inline constexpr const char* CHANNEL_NAME = "channel_name";
inline constexpr const char* ACCESS_TOKEN = "access_token";
inline constexpr const char* ROLE_EXP = "role_exp";
inline constexpr const char* RESULT_MSG = "result_msg";
inline constexpr const char* DEBUG_MODE = "debug_mode";
inline constexpr const char* EVENT_NAME = "event_name";
inline constexpr const char* EVENT_MSG = "event_msg";
inline constexpr const char* SDK_CONFIG_ID = "sdk_config_id";
inline constexpr const char* SDK_TYPE = "sdk_type";
inline constexpr const char* SDK_VERSION = "sdk_version";
inline constexpr const char* FILE_SERVER_URL = "file_server_url";
inline constexpr const char* KAVO_OLD_MODE = "kavo_old_mode";
inline constexpr const char* PLUGINS = "plugins";

}  // namespace AttName

struct ErrorCode {
    enum {
        FAILURE = -100,
        SUCCESS = 100,
        INIT_FAILURE = 101,
        LOGIN_CANCEL = 201,
        LOGIN_FAILURE = 202,
        LOGIN_OTHER = 203,
        SWITCH_FAILURE = 301,
        EXIT_COMFIRM = 401,
        EXIT_CANCEL = 402,
        EXIT_GAME_OWN = 403,
        PAY_FAILURE = 501,
        PAY_CANCEL = 502,
        PAY_PAYING = 503,
        PAY_NOCALLBACK = 504,
        PAY_OTHER = 505,
    };
};

struct DataType {
    enum {
        ENTER_GAME = 1,
        CREATE_ROLE = 2,
        ROLE_LEVEL_UP = 3,
        EXIT_GAME = 4,
        COMPLETE_TUTORIAL = 5,
        CREATE_ORDER = 6,
        PAY_SUCCESS = 7,
        ROLE_VIP_LEVEL_UP = 8,
    };
};

struct PayType {
    enum {
        NATIVE = 1,
        THIRD = 2,
    };
};

struct Constant {
    static constexpr const char* EVENT_HANDLER_NAME = "KavoSDKEventHandler";
};

}  // namespace kavosdk
