#pragma once

#include "net/sdk/second_sdk/kavo_data.h"

namespace kavosdk {

/// The second SDK as a build without one has it: every operation is accepted, and none is answered.
class KavoSDKImpl {
public:
    void Init() {}
    void Login() {}
    void Logout() {}
    void SwitchAccount() {}
    void ShowToolBar(bool /*visible*/) {}
    void UploadGameInfo(const KavoData& /*roleInfo*/) {}
    void PayItem(const KavoData& /*payInfo*/) {}
    void QuitGame() {}
    void ExitGame() {}
    void DoAnyFunction(const std::string& /*funcName*/, const KavoData& /*paramData*/) {}

    int ChannelID() const { return 0; }
    std::string ChannelName() const { return "orvo_editor"; }
    std::string GetSdkVersion() const { return "orvo_editor_v1.0"; }
    std::string GetPlatformConfig() const { return {}; }
};

}  // namespace kavosdk
