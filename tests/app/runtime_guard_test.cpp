// The real client against scripts that hold its frame where they cannot be interrupted, that fail every frame, that
// make slow frames, and that recurse through the libraries' callbacks.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "app/programs.h"
#include "platform/base/format.h"

namespace {

using namespace programs;
using namespace std::chrono_literals;
using engine::Format;
using testing::HasSubstr;
using testing::Not;

/// How soon the first stop ends a client whose frame cannot be interrupted.
constexpr auto kHeldStopTime = std::max<Clock::duration>(2s, kStopTime);
/// How long a frame is held before it is reported, and some leeway for a loaded machine.
constexpr auto kReportTime = 5s + 3s;
// An upper bound, not a delay: AwaitLog returns as soon as it finds its text.
constexpr auto kStartTime = 60s;

/// A loop of 30 s, as a finaliser or a handler would run it.
constexpr const char* kLongLoop = "function() local t = os.clock() while os.clock() - t < 30 do end end";

/// Runs each client with output of its own, so that several run side by side.
class RuntimeGuard : public Programs {
protected:
    // The shell sends both output streams to one file, and exec turns its process into the client,
    // so a signal to that process reaches the client and not a shell waiting for it. Both
    // arguments go into the single-quoted command unescaped, so neither may hold a single quote.
    pid_t StartClient(const std::string& arguments, const std::string& log) {
        return Start(Format("sh -c 'exec orvo-client --headless {0} >{1} 2>&1'", arguments, log));
    }

    // Reads the whole log again every 20 ms, so a text written before the call counts as well.
    // Gives false when the patience runs out.
    bool AwaitLog(const std::string& log, std::string_view text, Clock::duration patience) {
        const auto deadline = Clock::now() + patience;
        for (; Clock::now() < deadline; std::this_thread::sleep_for(20ms)) {
            if (folder.Read(log).find(text) != std::string::npos) return true;
        }
        return false;
    }
};

// The eight clients run side by side in three passes: start them all, await the report of each
// held frame, stop them one by one. The held loops last 30 s, so the reports and stops have to fit
// into that time; after it a loop would end by itself.
TEST_F(RuntimeGuard, TheFirstStopEndsTheClientWhereverTheFrameIsHeldAndSaysWhere) {
    const struct {
        const char* name;
        std::string body;
        bool isInterrupted;   // else the frame cannot be interrupted, and the client is ended
        // MainThatRuns puts the body at Main.lua:3, so the loop in Main() is interrupted there;
        // the last body breaks its line once before its loop, hence Main.lua:4.
        const char* logLine;  // where it says the frame was held
    } cases[] = {
        {"a userdata's finaliser",
         Format("local p = newproxy(true) getmetatable(p).__gc = {0} p = nil collectgarbage()", kLongLoop), false,
         "orvo-client: stopped at once: the frame is held"},
        {"a finaliser of the foreign function interface",
         Format("local ffi = require('ffi') local p = ffi.gc(ffi.new('int[1]'), {0}) p = nil collectgarbage()",
                kLongLoop),
         false, "orvo-client: stopped at once: the frame is held"},
        {"a handler of the compiler's events", Format("jit.attach({0}, 'bc') load('return 1')", kLongLoop), false,
         "orvo-client: stopped at once: the frame is held"},
        {"a loop while a profiler of the script's own samples",
         "require('jit.profile').start('f', function() end) while true do end", false,
         "orvo-client: stopped at once: the frame is held"},
        {"a long sleep of the socket library", "require('socket.core').sleep(30)", false,
         "orvo-client: stopped at once: the frame is held at Main.lua:3, in the native call socket.core.sleep"},
        {"a pattern that backtracks without end", "string.find(string.rep('a', 60), string.rep('a*', 12) .. 'b')",
         false, "orvo-client: stopped at once: the frame is held"},
        {"a loop in Main()", "while true do end", true, "interrupted at Main.lua:3"},
        {"a loop after a profiler of the script's own has stopped",
         "local profile = require('jit.profile') profile.start('f', function() end) profile.stop()\n"
         "    while true do end",
         true, "interrupted at Main.lua:4"},
    };
    std::vector<pid_t> clients;
    for (int number = 0; const auto& test : cases) {
        // The clients, the cases and the logs client0 to client7 share one numbering, which the
        // two loops below rely on.
        clients.push_back(
            StartClient(PackGame({{"Main.lua", MainThatRuns(test.body)}}), Format("client{0}", number++)));
    }
    for (size_t number = 0; number < std::size(cases); ++number) {
        const std::string log = Format("client{0}", number);
        SCOPED_TRACE(cases[number].name);
        // Awaited apart from the report, so that a slow start does not eat into the 8 s in which
        // the report has to come.
        ASSERT_TRUE(AwaitLog(log, "My game starts", kStartTime)) << folder.Read(log);
        EXPECT_TRUE(AwaitLog(log, "for 5 s and goes on", kReportTime)) << folder.Read(log);
    }
    for (size_t number = 0; number < std::size(cases); ++number) {
        const auto& test = cases[number];
        const std::string log = Format("client{0}", number);
        SCOPED_TRACE(test.name);
        const auto signalled = Clock::now();
        kill(clients[number], SIGTERM);
        const auto ended = AwaitExit(clients[number], 10s);
        // The exit code is read through ended below, which is empty after a timeout, so this check
        // has to leave the test.
        ASSERT_TRUE(ended) << "still running 10 s after the stop\n" << folder.Read(log);
        EXPECT_LT(Clock::now() - signalled, test.isInterrupted ? kStopTime : kHeldStopTime) << folder.Read(log);
        // A client that could interrupt its frame leaves with 0; the others give the code a shell
        // gives for a signal, 128 + 15 = 143 for SIGTERM.
        EXPECT_EQ(*ended, test.isInterrupted ? 0 : 128 + SIGTERM) << folder.Read(log);
        EXPECT_THAT(folder.Read(log), HasSubstr(test.logLine));
        if (test.isInterrupted) {
            EXPECT_THAT(folder.Read(log), HasSubstr("~GameManager was destroyed")) << "the usual end";
        }
    }
}

// The body starts at Main.lua:3, so account.name stands at 6, the error with the counter at 9 and
// #list at 12. A line added to the script moves the places that are searched for below.
TEST_F(RuntimeGuard, ErrorsAreCountedByTheirPlaceAndTheirCountsComeOnTime) {
    // From the start of Main: a steady fault, a fault whose text changes every frame, one with a counter in its text,
    // and a burst of 2 s that comes again after 12 quiet seconds.
    const std::string main =
        MainThatRuns(R"(local now, start = require('socket.core').gettime, require('socket.core').gettime()
    local frames = 0
    UpdateBeat:Add(function() local account
        print(account.name) end)
    UpdateBeat:Add(function() error({ code = 1 }) end)
    UpdateBeat:Add(function() frames = frames + 1
        error('try ' .. frames .. ' failed') end)
    UpdateBeat:Add(function() local since = now() - start
        if since < 2 or (since > 14 and since < 16) then local list
            return #list end end))");
    const pid_t client = StartClient(PackGame({{"Main.lua", main}}), "client");
    ASSERT_TRUE(AwaitLog("client", "My game starts", kStartTime)) << folder.Read("client");
    const auto started = Clock::now();

    // The burst's count, written when its ten seconds end, though no new error kind comes then.
    const std::string burst = "Main.lua:12: attempt to get length of local 'list' (a nil value)";
    // The ellipsis belongs to a count, not to the error's whole text. The burst is over after 2 s,
    // so no later error of its kind can prompt the count.
    EXPECT_TRUE(AwaitLog("client", burst + " … ", 12s)) << folder.Read("client");
    EXPECT_LT(Clock::now() - started, 12s + 1s);
    EXPECT_EQ(CountOf(folder.Read("client"), burst + "\nstack traceback:"), 1);
    // The second burst lies between 14 s and 16 s, so it is over at 17 s. The time runs from
    // started, however long the waits above took.
    std::this_thread::sleep_for(started + 17s - Clock::now());
    // SIGKILL leaves the client no chance to write anything more, so the log holds just what the
    // play itself wrote.
    kill(client, SIGKILL);
    ASSERT_TRUE(AwaitExit(client, 10s));

    const std::string log = folder.Read("client");
    EXPECT_EQ(CountOf(log, burst + "\nstack traceback:"), 2) << "written whole again after ten quiet seconds\n" << log;
    // The last two texts stop before the part that changes: the table's address, and the number
    // after try, since "try 1 failed" and "try 2 failed" have to count as one kind.
    for (const char* fault : {"Main.lua:6: attempt to index local 'account' (a nil value)\nstack traceback:",
                              "table: 0x", "Main.lua:9: try "}) {
        // Written whole at the start, and again at most at the counts of 10 s each.
        EXPECT_GE(CountOf(log, fault), 1) << fault << "\n" << log;
        EXPECT_LE(CountOf(log, fault), 3) << fault << "\n" << log;
    }
    // The three steady faults give one traceback each and the burst two, 3 + 2 = 5. A fault told
    // apart by its changing text would add one in each frame.
    EXPECT_EQ(CountOf(log, "stack traceback:"), 5) << "each kind written whole once, and the burst twice\n" << log;
}

// The handler spins for 150 ms a frame, above the 100 ms that make a frame slow. Ten seconds hold
// some sixty such frames, which must come down to one whole line and a count.
TEST_F(RuntimeGuard, SlowFramesAreWrittenOnceAndThenCounted) {
    const std::string main =
        MainThatRuns("UpdateBeat:Add(function() local t = os.clock() while os.clock() - t < 0.15 do end end)");
    const pid_t client = StartClient(PackGame({{"Main.lua", main}}), "client");
    ASSERT_TRUE(AwaitLog("client", "My game starts", kStartTime)) << folder.Read("client");
    ASSERT_TRUE(AwaitLog("client", "A frame took more than 100 ms … ", 12s)) << folder.Read("client");
    kill(client, SIGINT);
    EXPECT_EQ(AwaitExit(client, 10s), 0);

    const std::string log = folder.Read("client");
    // The digit tells the two kinds of line apart: a single frame gives its time, while a count
    // goes on with "more than".
    EXPECT_EQ(CountOf(log, "A frame took 1"), 1) << "written whole once, as 15x ms\n" << log;
    EXPECT_LE(CountOf(log, "A frame took"), 3) << log;
}

TEST_F(RuntimeGuard, RecursionThroughALibrarysCallbackEndsAsAStackOverflowAtItsLine) {
    const struct {
        const char* name;
        // Has to use up stack at each level: 1 + f() does, while a plain return f() would be a
        // tail call that loops without end. It also has to stay on one line, since each case takes
        // one line of Main.
        const char* recursion;
    } cases[] = {
        {"itself", "local function f() return 1 + f() end f()"},
        {"a replacement function of string.gsub", "local function f() return (string.gsub('a', 'a', f)) end f()"},
        {"a replacement table of string.gsub",
         "local t t = setmetatable({}, { __index = function() return (string.gsub('a', 'a', t)) end }) t.x = t.y"},
        {"coroutine.wrap", "local function f() return coroutine.wrap(f)() end f()"},
        {"a comparator of table.sort",
         "local function f() table.sort({ 3, 2, 1 }, function(a, b) f() return a < b end) end f()"},
        {"a reader of load", "local function f() return assert(load(function() f() end)) end f()"},
        {"a match-time capture of lpeg",
         "local lpeg = require('lpeg') local p p = lpeg.Cmt(lpeg.P(true), function() return lpeg.match(p, 'a') end) "
         "lpeg.match(p, 'a')"},
    };
    // These are Main.lua:1 and 2, so the first case stands at 3 and the seventh at 9, as the
    // counter in the last loop expects.
    std::string main = "function Main()\n    Debug.Log('My game starts')\n";
    for (const auto& test : cases) {
        main += Format("    print('{0}:', pcall(function() {1} end))\n", test.name, test.recursion);
    }
    main += "    UpdateBeat:Add(function() print('still playing') end)\nend\n";
    const pid_t client = StartClient(PackGame({{"Main.lua", main}}), "client");
    // Printed by a handler of UpdateBeat, so it shows that frames still run after the seven
    // overflows.
    ASSERT_TRUE(AwaitLog("client", "still playing", kStartTime)) << folder.Read("client");
    kill(client, SIGINT);
    EXPECT_EQ(AwaitExit(client, 10s), 0) << folder.Read("client");

    const std::string log = folder.Read("client");
    for (int line = 3; const auto& test : cases) {
        // The star accepts the place any number of times before the message, none included. The
        // tabs are those that print puts between its arguments.
        EXPECT_THAT(log,
                    testing::ContainsRegex(Format("{0}:\tfalse\t(Main.lua:{1}: )*stack overflow", test.name, line++)))
            << log;
    }
}

}  // namespace
