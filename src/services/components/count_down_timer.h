#pragma once

#include <cstdint>

#include "platform/scene/common.h"
#include "platform/script/handles.h"

/// Counts down on the server's clock, whatever the time scale, in the text label of its own object.
class CountDownTimer : public Component {
public:
    /// Named for the smallest unit shown, and then the largest.
    enum class TimerFormat {
        Second,
        SecondMinute,
        SecondHour,
        SecondDay,
        Minute,
        MinuteHour,
        MinuteDay,
        Hour,
        HourDay,
        Day,
        SecondDayChinese,
        SecondDayShort,
    };

    static void Describe(Fields<CountDownTimer>& fields);

    /// `param` is handed to `OnTimerFinished`.
    void StartTimer(int show_time, int param);
    /// Shows that time, and stops.
    void SetTime(int mTime);
    int GetSavedTime() const { return savedTime; }
    void PauseTimer() { isBegin = false; }
    /// The first argument of both callbacks.
    void SetSelf(engine::LuaTable self) { mSelf = std::move(self); }

    std::string FormatIntToHours(int seconds) const;

    engine::LuaFunction OnTimerFinished;
    /// Gets the elapsed fraction, ten times a second at most.
    engine::LuaFunction OnTimerProgressUpdated;
    bool isChinese = false;  // unit words in place of ":"
    TimerFormat timeFormat = TimerFormat::SecondHour;

private:
    enum class TimeType { Second, Minute, Hour, Day, DayChinese };

    void OnFrame() override;
    void Show(int seconds);
    void ReportProgress(float progress) const;
    void Finish();
    std::string GetSeprater(TimeType type, bool isLast) const;

    int callbackParam = 0;
    int totalTime = 3600;
    int savedTime = 0;
    bool isBegin = false;
    std::int64_t endTime = 0;      // server seconds
    std::int64_t lastTime = 0;     // when the label was last written
    std::int64_t lastTimeMil = 0;  // when progress was last reported
    engine::LuaTable mSelf;
};

EnumNames NamesOf(CountDownTimer::TimerFormat);
