/*
 * Ties the SDK's notification names to event types: `Describe` registers one method for each table
 * row, which hands its message text and the row's event to `KavoSDKMgr` for decoding.
 */
#include "net/sdk/channel/sdk_event_controller.h"

#include "net/sdk/channel/kavo_sdk_mgr.h"

using Event = KavoSDKMgr::KavoEventType;

namespace {

constexpr std::pair<const char*, Event> kNotifications[] = {
    {"NotifyInitFinish", Event::Init}, {"NotifyLogin", Event::Login},
    {"NotifyLogout", Event::Logout},   {"NotifyRelogin", Event::Relogin},
    {"NotifyVipInfo", Event::VipInfo}, {"NotifyExitGame", Event::ExitGame},
    {"NotifyPayResult", Event::Pay},   {"NotifyCheckReview", Event::CheckReview},
};

const RegisterComponent<SDKEventController> kEventControllerType("SDKEventController");

}  // namespace

void SDKEventController::Describe(Fields<SDKEventController>& fields) {
    for (const auto& [name, event] : kNotifications) {
        // The event is captured by value, because the method runs after the loop has ended.
        fields.Method(name, [event = event](SDKEventController&, const std::string& text) {
            KavoSDKMgr::Inst().OnKavoSDKEvent(event, text);
        });
    }
}
