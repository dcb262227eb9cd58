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
    return Preferences::GetString(key) == Today();
}

std::uint64_t DailyFlag::ZeroClickRemained() {
    const DateTime now = Clocks::LocalNow();
    const std::int64_t midnight = DateTime{now.year, now.month, now.day}.ToMilliseconds() + kMillisecondsPerDay;
    return (midnight - now.ToMilliseconds()) / 1000;
}
