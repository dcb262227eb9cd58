/*
 * Tells the server's time by adding a stored difference to the device's clock. `Init` sets one
 * difference for UTC and one for local time; with the server at 5000 and the device at 3000 it
 * keeps 2000, and a device time of 3500 then reads as 5500.
 */
#include "services/server_time.h"

#include <algorithm>
#include <cmath>

#include "platform/base/single.h"
#include "platform/os/clocks.h"

using namespace engine;

namespace {

std::int64_t _deltautctime = 0;
std::int64_t _deltalocaltime = 0;
const ClassState kServerTimeState(_deltautctime, _deltalocaltime);

std::int64_t LocalMilliseconds() {
    return Clocks::LocalNow().ToMilliseconds();
}

/// The server's number is not trusted to fit.
std::int64_t Difference(double server, std::int64_t device) {
    // Fits a 64-bit integer, whose limit is about 9.2e18, with ample room to add the device's time
    // without overflow.
    constexpr double kLargest = 1e18;
    // `clamp` would let a NaN through, and casting one to an integer is undefined.
    if (std::isnan(server)) return 0;
    return static_cast<std::int64_t>(std::clamp(server - static_cast<double>(device), -kLargest, kLargest));
}

std::uint64_t NotNegative(std::int64_t time) {
    // A negative sum would otherwise wrap to a huge unsigned number.
    return std::max<std::int64_t>(time, 0);
}

}  // namespace

void ServerTime::Init(double serverUtc, double serverLocal) {
    _deltautctime = Difference(serverUtc, Clocks::EpochMilliseconds());
    _deltalocaltime = Difference(serverLocal, LocalMilliseconds());
}

std::uint64_t ServerTime::GetCurTime() {
    return NotNegative(Clocks::EpochMilliseconds() + _deltautctime);
}

std::uint64_t ServerTime::GetCurLocalTime() {
    return NotNegative(LocalMilliseconds() + _deltalocaltime);
}
