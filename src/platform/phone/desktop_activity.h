#pragma once

#include <map>

#include "platform/base/json.h"
#include "platform/base/signal.h"
#include "platform/phone/channel_activity.h"

namespace engine {

/// Stands in for the channel SDK: it has no screens, and a user who agrees to everything. It never logs arguments or
/// answers, which hold the session's secret.
class DesktopActivity : public ChannelActivity {
public:
    DesktopActivity();

    std::string Call(const std::string& method, const Arguments& arguments) override;
    /// Sends a notification in the next frame, as the SDK does when its user acts in its own screens.
    void Notify(const std::string& notification, int resultCode);

    std::string channel = "0";
    std::string userId = "desktop";
    std::string sessionId;
    /// By method, the code to answer with in place of the one that agrees.
    std::map<std::string, int> resultCodes;
    Signal<const std::string&, const Arguments&> Called;

private:
    void Deliver();

    std::vector<std::pair<std::string, Json>> m_Pending;
    ScopedConnection m_Step;
};

}  // namespace engine
