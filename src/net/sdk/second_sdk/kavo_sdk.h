#pragma once

#include "net/sdk/second_sdk/kavo_sdk_impl.h"
#include "platform/scene/common.h"

namespace kavosdk {

/// The facade of a second channel SDK, which the game does not use yet.
class KavoSDK {
public:
    static KavoSDK& Inst() { return Single<KavoSDK>(); }

    /// Takes a subclass of `KavoSDKListener`. Only the first call counts.
    void SetListener(const engine::ComponentType& listenerType);
    /// Needs a listener.
    void InitSDK();

    void Login() { m_Impl.Login(); }
    void Logout() { m_Impl.Logout(); }
    void SwitchAccount() { m_Impl.SwitchAccount(); }
    void Pay(const KavoData& payData) { m_Impl.PayItem(payData); }
    void Upload(const KavoData& gameData) { m_Impl.UploadGameInfo(gameData); }
    void Exit() { m_Impl.ExitGame(); }
    void Quit() { m_Impl.QuitGame(); }
    void DoAnyFunction(const std::string& funcName, const KavoData& paramData) {
        m_Impl.DoAnyFunction(funcName, paramData);
    }

    int ChannelID() const { return m_Impl.ChannelID(); }
    std::string ChannelName() const { return m_Impl.ChannelName(); }
    std::string SDKVersion() const { return m_Impl.GetSdkVersion(); }
    /// These two throw when the platform's data holds no integer for them.
    bool IsKavoOldMode() const;
    int SDKType() const;

private:
    KavoSDKImpl m_Impl;
    KavoData platform = KavoDataParser::Deserialize(m_Impl.GetPlatformConfig());
    Ref<GameObject> _container;
};

}  // namespace kavosdk
