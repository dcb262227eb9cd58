/*
 * Gives a new phone a desktop object for each service, so none of the pointers starts null.
 */
#include "platform/phone/phone.h"

#include "platform/phone/desktop_activity.h"

namespace engine {

Phone::Phone()
    : currentActivity(std::make_shared<DesktopActivity>()),
      crashAgent(std::make_shared<DesktopCrashAgent>()),
      analytics(std::make_shared<DesktopAnalytics>()) {}

}  // namespace engine
