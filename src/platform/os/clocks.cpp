/*
 * Supplies time through one replaceable source: the system's clocks, or a virtual clock that moves
 * only when told to. The functions of Clocks ask the current source, and dates are derived from
 * its readings as well, so replacing the source changes them all together.
 */
#include "platform/os/clocks.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>
#include <utility>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kMillisecondsPerSecond = 1000;

double SteadySeconds() {
    // The steady clock does not jump when the system time is set, but its zero point is arbitrary,
    // so only differences mean anything.
    return chrono::duration<double>(chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemEpochMilliseconds() {
    return chrono::duration_cast<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch()).count();
}

std::shared_ptr<ClockSource>& CurrentSource() {
    // Made on first use, so that initialisers of other files can already read the time.
    static std::shared_ptr<ClockSource> source = std::make_shared<SystemClock>();
    return source;
}

}  // namespace

SystemClock::SystemClock() : m_Start(SteadySeconds()) {}

double SystemClock::BeginFrame() {
    const double now = RealSeconds();
    // Stores this frame's time and returns the step from the last one. The first frame gets the
    // time since construction.
    return now - std::exchange(m_LastFrame, now);
}

double SystemClock::RealSeconds() const {
    return SteadySeconds() - m_Start;
}

std::int64_t SystemClock::EpochMilliseconds() const {
    return SystemEpochMilliseconds();
}

int SystemClock::UtcOffsetSeconds(std::int64_t epochMilliseconds) const {
    const std::time_t moment = epochMilliseconds / kMillisecondsPerSecond;
    std::tm local{};
    // The offset includes daylight saving at that moment. If the conversion fails, local time
    // equals UTC.
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void SystemClock::Sleep(double seconds) {
    std::this_thread::sleep_for(chrono::duration<double>(seconds));
}

double VirtualClock::BeginFrame() {
    // Time moves on first, so readings during the frame already include its step.
    Skip(m_FrameSeconds);
    return m_FrameSeconds;
}

std::int64_t VirtualClock::EpochMilliseconds() const {
    // Rounded, because summed frame steps may fall just short: 1.4999999 seconds should read as
    // 1500 milliseconds, not 1499.
    return m_EpochAtStart + std::llround(m_Seconds * kMillisecondsPerSecond);
}

void VirtualClock::SetEpochMilliseconds(std::int64_t now) {
    // Moves the start, not the elapsed seconds, so RealSeconds does not jump. With start 1000 and
    // 500 milliseconds elapsed, setting 4000 adds 2500 to the start.
    m_EpochAtStart += now - EpochMilliseconds();
}

ClockSource& Clocks::Source() {
    return *CurrentSource();
}

void Clocks::SetSource(std::shared_ptr<ClockSource> source) {
    // The old source is released here, so a reference from Source() should not be kept across this
    // call.
    CurrentSource() = source ? std::move(source) : std::make_shared<SystemClock>();
}

double Clocks::RealSeconds() {
    return Source().RealSeconds();
}

std::int64_t Clocks::EpochMilliseconds() {
    return Source().EpochMilliseconds();
}

DateTime Clocks::UtcNow() {
    return DateTime::FromMilliseconds(EpochMilliseconds());
}

DateTime Clocks::LocalNow() {
    return ToLocal(EpochMilliseconds());
}

DateTime Clocks::ToLocal(std::int64_t epochMilliseconds) {
    const std::int64_t moment = DateTime::FromMilliseconds(epochMilliseconds).ToMilliseconds();  // clamped
    // The offset is in seconds: one hour ahead adds 3600 * 1000 milliseconds. Clamping first keeps
    // this sum from overflowing.
    return DateTime::FromMilliseconds(moment + Source().UtcOffsetSeconds(moment) * kMillisecondsPerSecond);
}

}  // namespace engine
