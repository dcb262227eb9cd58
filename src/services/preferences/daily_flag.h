#pragma once

#include <cstdint>
#include <string>

#include "platform/base/date_time.h"

/// Stored flags that hold until local midnight.
class DailyFlag {
public:
    static void SetFlag(const std::string& key);
    static bool HasFlag(const std::string& key);
    /// Whole seconds until the next local midnight.
    static std::uint64_t ZeroClickRemained();

    /// Kept for scripts; nothing here reads it.
    static engine::DateTime BeginTime;
};
