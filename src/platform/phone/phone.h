#pragma once

#include <memory>

#include "platform/base/single.h"
#include "platform/phone/analytics.h"
#include "platform/phone/channel_activity.h"
#include "platform/phone/crash_agent.h"

namespace engine {

/// The outside services that a phone's build links in. They start as the desktop's stand-ins, which a port replaces
/// before the client starts.
struct Phone {
    static Phone& Get() { return Single<Phone>(); }
    Phone();

    std::shared_ptr<ChannelActivity> currentActivity;
    std::shared_ptr<CrashAgent> crashAgent;
    std::shared_ptr<Analytics> analytics;
};

}  // namespace engine
