#include "services/preferences/daily_flag.h"

#include "platform/base/single.h"
#include "platform/os/clocks.h"
#include "platform/os/preferences.h"

using namespace engine;

DateTime DailyFlag::BeginTime;

namespace {

const ClassState kDailyFlagState(DailyFlag::BeginTime);

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

std::string Today() {
    return Clocks::LocalNow().ToString("yyyy-MM-dd");
}

}  // namespace

void DailyFlag::SetFlag(const std::string& key) {
    Preferences::SetString(key, Today());
}

bool DailyFlag::HasFlag(const std::string& key) {
    // Any text that reads as today's date counts, also one that a script wrote with a time or without leading zeros.
    const std::optional<DateTime> stored = DateTime::Parse(Preferences::GetString(key));
    const DateTime today = Clocks::LocalNow();
    return stored && stored->year == today.year && stored->month == today.month && stored->day == today.day;
}

std::uint64_t DailyFlag::ZeroClickRemained() {
    const DateTime now = Clocks::LocalNow();
    const std::int64_t midnight = DateTime{now.year, now.month, now.day}.ToMilliseconds() + kMillisecondsPerDay;
    return (midnight - now.ToMilliseconds()) / 1000;
}
