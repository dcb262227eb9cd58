#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace engine {

/// Watches the frames from a thread of its own, for what the main thread cannot do while something holds it: a frame
/// held for 5 s is reported wherever it is held, a stop that has not let go of the frame in time ends the client, and
/// the counts of repeated log lines are written as their ten seconds end.
class FrameWatchdog {
public:
    using Clock = std::chrono::steady_clock;
    /// Ends the process, given where the frame is held. Called on the watchdog's thread; it does not return.
    using EndAction = std::function<void(const std::string& where)>;

    /// How long a frame may go on after a stop, while scripts are interrupted: long enough for the guard to interrupt
    /// one, which takes a quarter of a second and a sample.
    static constexpr auto kHeldFrameLimit = std::chrono::milliseconds(1500);
    /// How long after a stop the client may take to end, its shutdown included.
    static constexpr auto kEndLimit = std::chrono::seconds(10);

    explicit FrameWatchdog(EndAction end);
    ~FrameWatchdog();
    FrameWatchdog(const FrameWatchdog&) = delete;
    FrameWatchdog& operator=(const FrameWatchdog&) = delete;

private:
    /// How often it looks.
    static constexpr auto kInterval = std::chrono::milliseconds(50);
    /// The guard's sampler reports a frame held in a script, with its stack, within a sample of 5 s; the watchdog
    /// reports the others a little later.
    static constexpr auto kSamplerGrace = std::chrono::milliseconds(300);

    void Look();
    void ReportLongHold();
    void EndIfStopHeld();

    EndAction m_End;
    Clock::time_point m_Started = Clock::now();
    std::jthread m_Thread;  // last, so that it stops first
};

}  // namespace engine
