/*
 * Declares the component that stands between the second SDK's messages and the game's reaction to
 * them. The public handlers take the raw text, the private helpers decode it where success and
 * failure are the outcomes, and the pure virtual callbacks receive the result. A subclass must
 * implement all of the callbacks before it can be created.
 */
#pragma once

#include "platform/scene/common.h"

namespace kavosdk {

/// Decodes the second SDK's result texts, which arrive as messages by name, for a subclass to act on.
class KavoSDKListener : public Component {
public:
    using Text = const std::string&;

    static void Describe(Fields<KavoSDKListener>& fields);

    virtual void OnInitSuccess() = 0;
    virtual void OnInitFailure(Text msg) = 0;
    virtual void OnLoginSuccess(Text uid, Text token, Text data) = 0;
    virtual void OnLoginFailure(Text msg) = 0;
    virtual void OnReLoginSuccess(Text uid, Text token, Text data) = 0;
    virtual void OnReLoginFailure(Text msg) = 0;
    virtual void OnLogoutSuccess() = 0;
    virtual void OnLogoutFailure(Text msg) = 0;
    virtual void OnPaySuccess() = 0;
    virtual void OnPayFailure(Text msg) = 0;
    virtual void OnExitConfirm() = 0;
    virtual void OnGameExit() = 0;
    virtual void OnExitCancel() = 0;
    // Carries no result code: an extra event has only a name and a message, not a success or a
    // failure.
    virtual void OnExtraEventFinished(Text eventName, Text eventMsg) = 0;

    void InitHandler(Text result);
    void LoginHandler(Text result);
    void ReloginHandler(Text result);
    void LogoutHandler(Text result);
    void PayHandler(Text result);
    void ExitHandler(Text result);
    void ExtraEventHanler(Text result);

private:
    using OnFailure = void (KavoSDKListener::*)(Text);

    void HandleOutcome(Text result, void (KavoSDKListener::*onSuccess)(), OnFailure onFailure);
    void HandleLogin(Text result, void (KavoSDKListener::*onSuccess)(Text, Text, Text), OnFailure onFailure);
};

}  // namespace kavosdk
