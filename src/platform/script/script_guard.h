#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// Keeps a runaway script from holding the client. The newest Lua state is watched by LuaJIT's sampling profiler in
// line mode, whose checks compiled loops make too: a stop interrupts whatever script runs, and a frame that a script
// holds for long is reported while it goes on. Where no script can be interrupted (a finaliser, a hook, a profiler of
// the script's own, a long native call), `FrameWatchdog` reports the frame and ends the client.
namespace engine::ScriptGuard {

using Clock = std::chrono::steady_clock;

/// A frame held this long is reported once, while it goes on.
inline constexpr auto kLongHold = std::chrono::seconds(5);

/// Interrupts a script that holds the frame, with an error that names where it was, raised again until it reaches the
/// host, so that a `pcall` cannot keep the script going. Until `EndInterrupts`, any script that holds a frame for a
/// quarter of a second is interrupted so. Safe in a signal handler.
void Interrupt();
/// Lets scripts run undisturbed again, as those of the shutdown should.
void EndInterrupts();

/// Marks the start of a frame, from which a script's hold on it is timed. The host calls it as each frame begins.
void BeginFrame();

/// What the watchdog, on a thread of its own, knows of the frame.
struct FrameState {
    std::uint64_t frame = 0;  // counts the frames begun
    Clock::time_point start;
    /// When `Interrupt` was last called while the interrupts were off, if it was.
    std::optional<Clock::time_point> stoppedAt;
    /// Until `EndInterrupts`.
    bool isInterrupting = false;
};
FrameState ReadFrame();
/// Whether the hold of this frame is still to be reported; true only once a frame, to the sampler or the watchdog.
bool TakeLongHoldReport();
/// Where the frame is held, as far as can be seen from another thread: "at Main.lua:3, in the native call sleep",
/// "last seen at Main.lua:5", or where no script line is known.
std::string DescribeHold();

}  // namespace engine::ScriptGuard
