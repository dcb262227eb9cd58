// A stop that comes while a script holds the frame interrupts it, on real clocks, as a signal would.
#include <gmock/gmock.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

#include "platform/script/frame_watchdog.h"
#include "platform/script/script_guard.h"
#include "support/script/script_test.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// As long as a signal might come after a script has begun to hold the frame.
constexpr auto kStopAfter = 400ms;
/// What the guard may take: a quarter of a second of grace and a sample every tenth.
constexpr auto kPatience = 1s;
/// A loop that the guard missed runs for ever; the test then ends the process, saying why.
constexpr auto kGivingUp = 20s;

class ScriptGuardTest : public ScriptTest {
protected:
    // The interrupt request belongs to the process and not to one Lua state, so it is withdrawn
    // here lest it reach the next test.
    ~ScriptGuardTest() override { ScriptGuard::EndInterrupts(); }

    /// The error of the chunk, which is interrupted from another thread while it runs.
    std::string ErrorWhenInterrupted(std::string_view chunk) {
        // The time for which a frame is held counts from here, so that earlier work is left out.
        ScriptGuard::BeginFrame();
        std::jthread stopper([](const std::stop_token& isDone) {
            std::this_thread::sleep_for(kStopAfter);
            ScriptGuard::Interrupt();
            const auto deadline = Clock::now() + kGivingUp;
            while (!isDone.stop_requested() && Clock::now() < deadline) std::this_thread::sleep_for(10ms);
            if (isDone.stop_requested()) return;
            std::fputs("the script was not interrupted\n", stderr);
            // A script that is never interrupted keeps the test's own thread, so no failed
            // expectation could be reported; ending the process is the way out.
            std::abort();
        });
        const auto start = Clock::now();
        std::string error = ErrorOf(chunk);
        // Lets the stopper leave its wait within about 10 ms; the destructor of the jthread then
        // joins it.
        stopper.request_stop();
        EXPECT_LT(Clock::now() - start, kStopAfter + kPatience) << chunk;
        return error;
    }
};

TEST_F(ScriptGuardTest, InterruptsALoopThatNeverYieldsAtItsLine) {
    // A bound of 1e12 stands for an endless loop. In the pcall cases the script catches the
    // interrupt and carries on, also inside a coroutine, so the guard has to raise it again until
    // it gets past the outermost loop.
    const char* const loops[] = {
        "local x = 0\nwhile true do end",
        "local t = {}\nfor i = 1, 1e12 do t[i % 100] = i end",
        "local n = 0\nrepeat n = n + 1 until false",
        "local function spin() while true do end end\nwhile true do pcall(spin) end",
        "local function spin() while true do end end\nwhile true do for _ = 1, 10 do pcall(spin) end end",
        "local spin = coroutine.wrap(function()\nwhile true do pcall(function() while true do end end) end end)\n"
        "while true do pcall(spin) end",
    };
    for (const char* loop : loops) {
        OpenLua();  // the compiler is off in a state once it has been interrupted
        EXPECT_THAT(ErrorWhenInterrupted(loop), testing::MatchesRegex("interrupted at test:[123]\n.*")) << loop;
        // The request outlives the script it stopped and would still stand in the next round.
        ScriptGuard::EndInterrupts();
    }
}

TEST_F(ScriptGuardTest, LeavesAScriptAloneThatEndsBeforeTheFrameIsHeldLong) {
    // The request is made before the frame begins and stays pending, yet the short sum finishes
    // within the grace period and is left alone.
    ScriptGuard::Interrupt();
    ScriptGuard::BeginFrame();
    EXPECT_EQ(RunLua("local n = 0 for i = 1, 1e6 do n = n + i end return n").AsNumber(), 1e6 * (1e6 + 1) / 2);

    // Without a request, even half a second, twice the grace, runs through: holding the frame is
    // not enough to be interrupted.
    ScriptGuard::EndInterrupts();
    ScriptGuard::BeginFrame();
    EXPECT_EQ(RunLua("local t = os.clock() while os.clock() - t < 0.5 do end return 'through'").AsString(), "through");
}

TEST_F(ScriptGuardTest, AStateThatWasInterruptedRunsOnAndIsInterruptedAgain) {
    const char* const loop = "local t = {}\nfor i = 1, 1e12 do t[i % 100] = i end";
    // An assertion, since the rest means something only after a first interruption. The request is
    // not withdrawn in between, so the short chunk runs while it still stands.
    ASSERT_THAT(ErrorWhenInterrupted(loop), testing::StartsWith("interrupted at test:2"));
    EXPECT_EQ(RunLua("return 1 + 1").AsNumber(), 2);
    EXPECT_THAT(ErrorWhenInterrupted(loop), testing::StartsWith("interrupted at test:2"));
}

TEST_F(ScriptGuardTest, GuardsAgainOnceTheProfilerHasStopped) {
    // The profiler samples running scripts as the guard does, so stopping it must not leave the
    // guard without its samples.
    RunLua("ScriptProfiler.Start() ScriptProfiler.Stop()");
    EXPECT_THAT(ErrorWhenInterrupted("local x = 0\nwhile true do end"), testing::StartsWith("interrupted at test:2"));
}

TEST_F(ScriptGuardTest, AFrameHeldForFiveSecondsIsReportedOnceWhileItGoesOn) {
    ScriptGuard::BeginFrame();
    // Six seconds pass the limit of five, and the returned word shows that the script was reported
    // but not stopped.
    EXPECT_EQ(RunLua("local t = os.clock()\nwhile os.clock() - t < 6 do end\nreturn 'through'").AsString(), "through");
    EXPECT_EQ(log.Count("a script has held this frame for 5 s and goes on, at test:2\nstack traceback:\n\ttest:2"), 1);

    ScriptGuard::BeginFrame();
    RunLua("local t = os.clock()\nwhile os.clock() - t < 1 do end");
    // The count covers the whole log, so 1 is the report of the frame before.
    EXPECT_EQ(log.Count("has held this frame"), 1) << "a frame of a second is not reported";
}

TEST_F(ScriptGuardTest, TheWatchdogEndsAFrameThatAStopCannotInterruptAndSaysWhereItIsHeld) {
    std::promise<std::pair<std::string, Clock::time_point>> ended;
    std::once_flag once;
    const FrameWatchdog watchdog([&](const std::string& where) {
        // The promise takes one value and throws on a second, so repeated calls of the handler are
        // dropped.
        std::call_once(once, [&] { ended.set_value({where, Clock::now()}); });
    });
    ScriptGuard::BeginFrame();
    Clock::time_point stoppedAt;
    std::jthread stopper([&] {
        std::this_thread::sleep_for(kStopAfter);
        stoppedAt = Clock::now();
        ScriptGuard::Interrupt();
    });
    // No Lua code runs during the native sleep, so there is nowhere to raise the interrupt. The
    // sleep must outlast the 0.4 s before the stop and the watchdog's limit after it, or the
    // future below might never be filled.
    RunLua("local sleep = require('socket.core').sleep\nsleep(2.5)");
    // Joining orders the stopper's write of stoppedAt before the reads below; otherwise the two
    // threads would race on it.
    stopper.join();

    const auto [where, at] = ended.get_future().get();
    EXPECT_EQ(where, "the frame is held at test:2, in the native call socket.core.sleep");
    EXPECT_GE(at - stoppedAt, FrameWatchdog::kHeldFrameLimit);
    EXPECT_LT(at - stoppedAt, FrameWatchdog::kHeldFrameLimit + 300ms);
}

TEST_F(ScriptGuardTest, TheWatchdogReportsAFrameHeldForFiveSecondsWhereTheSamplerCannot) {
    // No stop is requested here, so a long frame may be reported but must not be ended.
    const FrameWatchdog watchdog([](const std::string& where) { ADD_FAILURE() << "ended: " << where; });
    ScriptGuard::BeginFrame();
    RunLua("require('socket.core').sleep(5.6)");
    EXPECT_EQ(
        log.Count("this frame has been held for 5 s and goes on, at test:1, in the native call socket.core.sleep"), 1);
    // The sampler words its report "has held this frame" and the watchdog "has been held", so zero
    // here means that the two did not both report.
    EXPECT_EQ(log.Count("held this frame"), 0) << "once";
}

TEST_F(ScriptGuardTest, RecursionThroughNativeCallsEndsAsAStackOverflowAtItsLine) {
    // Each recursion passes through a native function: gsub, an __index handler or coroutine.wrap.
    // That uses up the native stack, which would crash the process if nothing limited it. In the
    // second, t is declared before it is assigned, so that the inner function sees the local and
    // not a global.
    const char* const recursions[] = {
        "local function f() return (string.gsub('a', 'a', f)) end\nf()",
        "local t t = setmetatable({}, { __index = function() return (('a'):gsub('a', t)) end })\nlocal _ = t.x",
        "local function f() return coroutine.wrap(f)() end\nf()",
    };
    for (const char* recursion : recursions) {
        // The position may stand several times in front, as an error can gain one at each level
        // that it passes.
        EXPECT_THAT(ErrorOf(recursion), testing::MatchesRegex("(test:[12]: )+stack overflow(\n.*)?")) << recursion;
    }
}

}  // namespace
}  // namespace engine
