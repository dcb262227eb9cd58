#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/base/date_time.h"

namespace engine {

/// Where all time comes from. Its readings are safe on any thread.
class ClockSource {
public:
    virtual ~ClockSource() = default;

    /// Called once as a frame begins; returns the seconds since the frame before.
    virtual double BeginFrame() = 0;
    /// Seconds since the source was made; never runs backwards.
    virtual double RealSeconds() const = 0;
    /// Milliseconds since 1970-01-01 UTC.
    virtual std::int64_t EpochMilliseconds() const = 0;
    /// How far local time is ahead of UTC at that moment.
    virtual int UtcOffsetSeconds(std::int64_t epochMilliseconds) const = 0;
    /// Lets time pass, to hold a frame rate.
    virtual void Sleep(double seconds) = 0;
};

/// The operating system's clocks.
class SystemClock : public ClockSource {
public:
    SystemClock();

    double BeginFrame() override;
    double RealSeconds() const override;
    std::int64_t EpochMilliseconds() const override;
    int UtcOffsetSeconds(std::int64_t epochMilliseconds) const override;
    void Sleep(double seconds) override;

private:
    double m_Start;
    double m_LastFrame = 0;
};

/// Time that moves only with frames, by a fixed step each, so that tests never sleep.
class VirtualClock : public ClockSource {
public:
    double BeginFrame() override;
    double RealSeconds() const override { return m_Seconds; }
    std::int64_t EpochMilliseconds() const override;
    int UtcOffsetSeconds(std::int64_t) const override { return m_UtcOffset; }
    void Sleep(double) override {}

    void SetFrameSeconds(double seconds) { m_FrameSeconds = seconds; }
    /// Lets time pass between two frames without a frame seeing it, as while the application is paused.
    void Skip(double seconds) { m_Seconds = m_Seconds + seconds; }
    void SetEpochMilliseconds(std::int64_t now);
    void SetUtcOffsetSeconds(int offset) { m_UtcOffset = offset; }

private:
    double m_FrameSeconds = 1.0 / 60;
    std::atomic<double> m_Seconds = 0;
    std::atomic<std::int64_t> m_EpochAtStart = 1'767'268'800'000;  // 2026-01-01 12:00 UTC
    std::atomic<int> m_UtcOffset = 0;
};

/// The current source's readings.
namespace Clocks {

ClockSource& Source();
/// None puts the system's clocks back. Call it while no other thread reads the time.
void SetSource(std::shared_ptr<ClockSource> source);

double RealSeconds();
std::int64_t EpochMilliseconds();
DateTime UtcNow();
DateTime LocalNow();
DateTime ToLocal(std::int64_t epochMilliseconds);

}  // namespace Clocks
}  // namespace engine
