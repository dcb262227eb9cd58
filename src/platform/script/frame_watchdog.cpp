/*
 * Runs a loop on its own thread that wakes about every 50 ms, writes due log counts, reports a
 * frame held too long and ends the process when a stop is not obeyed. It learns about the frame
 * only through ScriptGuard.
 */
#include "platform/script/frame_watchdog.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/script/script_guard.h"

namespace engine {

// The thread may call Look before the constructor returns, so the members it reads must be
// declared ahead of `m_Thread`.
FrameWatchdog::FrameWatchdog(EndAction end)
    : m_End(std::move(end)), m_Thread([this](const std::stop_token& isStopped) {
          while (!isStopped.stop_requested()) {
              std::this_thread::sleep_for(kInterval);
              Look();
          }
      }) {}

// The jthread requests a stop and joins, which can take the rest of one sleep and a look.
FrameWatchdog::~FrameWatchdog() = default;

void FrameWatchdog::Look() {
    Log::WriteDueRepeatCounts();
    ReportLongHold();
    EndIfStopHeld();
}

void FrameWatchdog::ReportLongHold() {
    const ScriptGuard::FrameState frame = ScriptGuard::ReadFrame();
    if (Clock::now() - frame.start < ScriptGuard::kLongHold + kSamplerGrace) return;
    if (!ScriptGuard::TakeLongHoldReport()) return;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(ScriptGuard::kLongHold).count();
    const std::string report =
        Format("this frame has been held for {0} s and goes on, {1}", seconds, ScriptGuard::DescribeHold());
    // The main thread may be the one that holds the log; the report is not worth waiting for.
    Log::TryWrite(LogLevel::Warning, report);
}

void FrameWatchdog::EndIfStopHeld() {
    const ScriptGuard::FrameState frame = ScriptGuard::ReadFrame();
    // A stop from before this watchdog began is not its concern.
    if (!frame.stoppedAt || *frame.stoppedAt < m_Started) return;
    const auto now = Clock::now();
    // A frame begun after the stop counts from its own start: with a stop at 10 s and a frame from
    // 11 s, the limit falls at 12.5 s. The end limit below counts from the stop, so new frames do
    // not extend it past 20 s.
    const auto heldSinceStop = now - std::max(*frame.stoppedAt, frame.start);
    if (frame.isInterrupting && heldSinceStop >= kHeldFrameLimit) {
        m_End("the frame is held " + ScriptGuard::DescribeHold());
    } else if (now - *frame.stoppedAt >= kEndLimit) {
        m_End("its end is held " + ScriptGuard::DescribeHold());
    }
}

}  // namespace engine
