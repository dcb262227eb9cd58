/*
 * Turns a result text into at most one virtual call on the subclass. A handler reached by name
 * parses the text as a map, picks a callback by the result code and passes on the values it needs.
 * Init, logout and pay share one helper, login and relogin another, while exit and extra events
 * are read on their own. Nothing is kept between calls.
 */
#include "net/sdk/second_sdk/kavo_sdk_listener.h"

#include "net/sdk/second_sdk/constants.h"
#include "net/sdk/second_sdk/kavo_data.h"

namespace kavosdk {

using namespace AttName;
using Listener = KavoSDKListener;

void Listener::Describe(Fields<Listener>& fields) {
    // These strings are the names that messages use, so renaming a method must leave its string
    // unchanged.
    fields.Method("InitHandler", &Listener::InitHandler)
        .Method("LoginHandler", &Listener::LoginHandler)
        .Method("ReloginHandler", &Listener::ReloginHandler)
        .Method("LogoutHandler", &Listener::LogoutHandler)
        .Method("PayHandler", &Listener::PayHandler)
        .Method("ExitHandler", &Listener::ExitHandler)
        .Method("ExtraEventHanler", &Listener::ExtraEventHanler);
}

// A pointer to a pure virtual method still calls the subclass's override, so the handlers can name
// the base's methods.
void Listener::HandleOutcome(Text result, void (Listener::*onSuccess)(), OnFailure onFailure) {
    const KavoData data = KavoDataParser::Deserialize(result);
    // GetInt throws when the text holds no integer code, and then neither callback runs.
    if (data.GetInt(RESULT_CODE) != ErrorCode::SUCCESS) return (this->*onFailure)(data.GetData(RESULT_MSG));
    (this->*onSuccess)();
}

void Listener::HandleLogin(Text result, void (Listener::*onSuccess)(Text, Text, Text), OnFailure onFailure) {
    const KavoData data = KavoDataParser::Deserialize(result);
    if (data.GetInt(RESULT_CODE) != ErrorCode::SUCCESS) return (this->*onFailure)(data.GetData(RESULT_MSG));
    (this->*onSuccess)(data.GetData(USER_ID), data.GetData(ACCESS_TOKEN), data.GetData(EXTRA_PARAMS));
}

void Listener::InitHandler(Text result) {
    HandleOutcome(result, &Listener::OnInitSuccess, &Listener::OnInitFailure);
}

void Listener::LoginHandler(Text result) {
    HandleLogin(result, &Listener::OnLoginSuccess, &Listener::OnLoginFailure);
}

void Listener::ReloginHandler(Text result) {
    HandleLogin(result, &Listener::OnReLoginSuccess, &Listener::OnReLoginFailure);
}

void Listener::LogoutHandler(Text result) {
    HandleOutcome(result, &Listener::OnLogoutSuccess, &Listener::OnLogoutFailure);
}

void Listener::PayHandler(Text result) {
    HandleOutcome(result, &Listener::OnPaySuccess, &Listener::OnPayFailure);
}

void Listener::ExitHandler(Text result) {
    // Exit has three outcomes instead of success and failure. A code that matches none of them
    // calls nothing.
    switch (KavoDataParser::Deserialize(result).GetInt(RESULT_CODE)) {
        case ErrorCode::EXIT_COMFIRM: return OnExitConfirm();
        case ErrorCode::EXIT_CANCEL: return OnExitCancel();
        case ErrorCode::EXIT_GAME_OWN: return OnGameExit();
    }
}

void Listener::ExtraEventHanler(Text result) {
    const KavoData data = KavoDataParser::Deserialize(result);
    OnExtraEventFinished(data.GetData(EVENT_NAME), data.GetData(EVENT_MSG));
}

}  // namespace kavosdk
