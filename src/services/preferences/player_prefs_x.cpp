/*
 * Passes values to the preference store as JSON text, plain text or integers, and keeps day stamps
 * there as decimal text. `Set` pairs with `Get`, and `SaveNowTickByKey` with `ChecIsNewDayByKey`;
 * all of them share one set of keys.
 */
#include "services/preferences/player_prefs_x.h"

#include "platform/base/strings.h"
#include "platform/os/clocks.h"
#include "platform/os/preferences.h"
#include "services/tables/json_manager.h"

using namespace engine;

namespace {

// A stamp counts ticks of 100 ns of local time from 0001-01-01.
constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr std::int64_t kTicksPerDay = 86'400'000 * kTicksPerMillisecond;

// The milliseconds count from 1970, so the value for 0001-01-01 is negative, and subtracting it
// moves the origin back to that day.
std::int64_t NowTicks() {
    const std::int64_t firstDay = DateTime{1, 1, 1}.ToMilliseconds();
    return (Clocks::LocalNow().ToMilliseconds() - firstDay) * kTicksPerMillisecond;
}

}  // namespace

bool PlayerPrefsX::HasKey(const std::string& key) {
    return Preferences::HasKey(key);
}

void PlayerPrefsX::DeleteKey(const std::string& key) {
    Preferences::DeleteKey(key);
}

void PlayerPrefsX::Set(const std::string& key, const Json& value) {
    Preferences::SetString(key, JsonManager::Serialize(value));
}

Json PlayerPrefsX::Get(const std::string& key) {
    // An absent key is answered before the parser is reached, so only a stored text can make this
    // throw.
    if (!HasKey(key)) return nullptr;
    return JsonManager::Deserialize(Preferences::GetString(key), "preference " + key);
}

std::string PlayerPrefsX::GetString(const std::string& key, const std::string& defaultValue) {
    return Preferences::GetString(key, defaultValue);
}

void PlayerPrefsX::SetString(const std::string& key, const std::string& value) {
    Preferences::SetString(key, value);
}

int PlayerPrefsX::GetInt(const std::string& key, int defaultValue) {
    return Preferences::GetInt(key, defaultValue);
}

void PlayerPrefsX::SetInt(const std::string& key, int value) {
    Preferences::SetInt(key, value);
}

void PlayerPrefsX::SaveNowTickByKey(const std::string& key) {
    // Stored as text because a present-day stamp has 18 digits, far more than a 32-bit integer
    // holds.
    Preferences::SetString(key, std::to_string(NowTicks()));
}

bool PlayerPrefsX::ChecIsNewDayByKey(const std::string& key) {
    const std::string text = Preferences::GetString(key);
    if (text.empty()) return true;
    const std::optional<std::int64_t> stamp = ParseInt64(text);
    // A negative stamp is refused too, since the remainder below would round it towards zero, to
    // the wrong midnight.
    if (!stamp || *stamp < 0) return false;
    // Cuts the stamp back to its midnight. A stamp at 2.5 days gives 2; at 2.9 days the difference
    // is 0.9 and the answer false, at 3.1 it is 1.1 and the answer true.
    const std::int64_t startOfStampDay = *stamp - *stamp % kTicksPerDay;
    return NowTicks() - startOfStampDay > kTicksPerDay;
}
