/*
 * Creates the object that carries the listener, refuses to initialise the SDK until that object
 * has one, and reads two values from the platform's map. SetListener must therefore come before
 * InitSDK.
 */
#include "net/sdk/second_sdk/kavo_sdk.h"

#include "net/sdk/second_sdk/constants.h"
#include "net/sdk/second_sdk/kavo_sdk_listener.h"
#include "platform/scene/scene_manager.h"

namespace kavosdk {

void KavoSDK::SetListener(const engine::ComponentType& listenerType) {
    if (_container) return;
    _container = GameObject::Create(Constant::EVENT_HANDLER_NAME);
    _container->AddComponent(listenerType);
    engine::KeepAcrossScenes(*_container);
}

void KavoSDK::InitSDK() {
    // A container whose component is of some other type fails this check too.
    const bool hasListener = _container && _container->GetComponent<KavoSDKListener>();
    if (!hasListener) return Log::Error("You haven't set KavoSDKListener !!!");
    m_Impl.Init();
}

bool KavoSDK::IsKavoOldMode() const {
    return platform.GetBool(AttName::KAVO_OLD_MODE);
}

int KavoSDK::SDKType() const {
    return platform.GetInt(AttName::SDK_TYPE);
}

}  // namespace kavosdk
