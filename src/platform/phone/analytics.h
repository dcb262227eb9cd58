#pragma once

#include "platform/base/json.h"
#include "platform/base/log.h"

namespace engine {

/// The game-analytics service. Each of its operations takes named values.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void Report(const std::string& operation, const Json& values) = 0;
};

/// Writes the reports to the log, and sends none.
class DesktopAnalytics : public Analytics {
public:
    void Report(const std::string& operation, const Json& values) override {
        Log::Info("[Analytics] {0} {1}", operation, ToJsonText(values));
    }
};

}  // namespace engine
