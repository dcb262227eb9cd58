/*
 * Tests small helper components one by one: the countdown and its formats, delayed callbacks, the
 * frame rate profiler and the code timer. The first and third tests hand an object to a Lua
 * routine, which sets callbacks, lets time pass and compares what it heard. The other two call the
 * C++ side directly.
 */
#include "platform/ui/text/text.h"
#include "services/components/count_down_timer.h"
#include "services/utilities/code_timer.h"
#include "support/client/client_test.h"

using namespace engine;

namespace {

using SmallComponents = ClientTest;

TEST_F(SmallComponents, ACountdownFollowsTheServerClockAtTimeScaleZeroAndFinishesOnce) {
    SetGlobal("clock", Make(R"({"Text": {}, "CountDownTimer": {}})"));
    // Time is counted in frames because a wait in scaled seconds would not end at time scale 0.
    // 3725 s is 1 h, 2 min and 5 s, and 120 frames take two seconds off it. The second argument of
    // StartTimer comes back in OnTimerFinished, with `heard` as self; a countdown from 0 finishes
    // with progress 1, and the single "7" shows that it did so once.
    RunLuaRoutine(R"lua(
        local timer, label = clock:GetComponent("CountDownTimer"), clock:GetComponent(typeof(OrvoEngine.UI.Text))
        local heard = { finishes = {} }
        timer:SetSelf(heard)
        timer.OnTimerFinished = function(self, param) table.insert(self.finishes, param) end
        timer.OnTimerProgressUpdated = function(self, progress) self.progress = progress end
        local function waitFrames(count) for _ = 1, count do Yield() end end
        Time.timeScale = 0

        timer:StartTimer(3725, 1)
        check(label.text, "1:02:05")
        waitFrames(120)
        check(label.text, "1:02:03")

        timer:StartTimer(0, 7)
        waitFrames(30)
        check(label.text .. " " .. table.concat(heard.finishes) .. " " .. heard.progress, "0:00:00 7 1")
    )lua");
}

TEST_F(SmallComponents, ACountdownIsWrittenInEachFormat) {
    using enum CountDownTimer::TimerFormat;
    // 90061 s is one day, one hour, one minute and one second, so each unit shows up as a 1.
    // Formats without days carry them over: 1501 minutes or 25 hours. With 65 s the two day
    // formats drop the day and switch to another layout.
    const struct {
        CountDownTimer::TimerFormat format;
        bool inWords;
        int seconds;
        const char* text;
    } cases[] = {
        {Second, false, 90061, "90061"},           {SecondMinute, false, 90061, "1501:01"},
        {SecondDay, false, 90061, "1:01:01:01"},   {MinuteHour, true, 90061, "25h01m"},
        {HourDay, false, 90061, "1:01"},           {SecondDayChinese, false, 90061, "1d01:01:01"},
        {SecondDayChinese, false, 65, "00:01:05"}, {SecondDayShort, false, 90061, "1d01"},
        {SecondDayShort, false, 65, "1:05"},
    };
    const Ref<CountDownTimer> timer = GameObject::Create()->AddComponent<CountDownTimer>();
    for (const auto& test : cases) {
        // The format is read when the text is made, so one timer that was never started serves for
        // the whole table.
        timer->timeFormat = test.format;
        timer->isChinese = test.inWords;
        EXPECT_EQ(timer->FormatIntToHours(test.seconds), test.text);
    }
}

TEST_F(SmallComponents, OnlyTheLatestCallbackOfAnIdRunsAndTheProfilerReports) {
    SetGlobal("probe", Make(R"({"DelayTimeRemove": {}, "QXProfiler": {"RefreshInterval": 0.5}})"));
    // Both callbacks use id 1, so the second replaces the first before its 0.1 s are over. The
    // wait of 0.6 s holds one refresh of the profiler at 0.5 s, hence a single "fps".
    RunLuaRoutine(R"lua(
        local delays, profiler, heard = probe:GetComponent("DelayTimeRemove"), probe:GetComponent("QXProfiler"), ""
        delays:SetDelayCallBackById(0.1, function() heard = heard .. "first" end, 1)
        delays:SetDelayCallBackById(0.2, function() heard = heard .. "second" end, 1)
        profiler.RefreshAction = function() heard = heard .. " fps" end
        WaitForSeconds(0.6)
        check(heard, "second fps")
        check(profiler.FPS, 60)
        assert(profiler.MonoUsedMemory > 0 and profiler.TotalUsedMemory > profiler.MonoUsedMemory)
    )lua");
}

TEST_F(SmallComponents, TimingNoCallsLogsZero) {
    // With zero calls the body must not run, and the time for one call is given as 0 although
    // there is nothing to divide by.
    CodeTimer::Time("nothing", 0, [] { FAIL(); });
    EXPECT_TRUE(log.Has("\tCPU time (one time):\t0ns"));
}

}  // namespace
