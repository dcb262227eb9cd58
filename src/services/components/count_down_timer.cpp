/*
 * Runs a countdown against the server clock and writes it into a text label. StartTimer fixes an
 * end in whole server seconds, and each running frame works out the remainder from the clock
 * instead of adding up frame times, so slow frames cause no drift. Progress goes out by elapsed
 * milliseconds, the label by change of second. Reaching zero stops the timer before its callbacks
 * run.
 */
#include "services/components/count_down_timer.h"

#include "platform/ui/text/text.h"
#include "services/language/language_service.h"
#include "services/server_time.h"

namespace {

const RegisterComponent<CountDownTimer> kCountDownTimerType("CountDownTimer");

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kProgressMilliseconds = 100;
constexpr int kSecondWordId = 16;  // then minute, hour and day

std::int64_t ServerMilliseconds() {
    return static_cast<std::int64_t>(ServerTime::GetCurTime());
}

}  // namespace

EnumNames NamesOf(CountDownTimer::TimerFormat) {
    using enum CountDownTimer::TimerFormat;
    return {{"Second", Second},
            {"SecondMinute", SecondMinute},
            {"SecondHour", SecondHour},
            {"SecondDay", SecondDay},
            {"Minute", Minute},
            {"MinuteHour", MinuteHour},
            {"MinuteDay", MinuteDay},
            {"Hour", Hour},
            {"HourDay", HourDay},
            {"Day", Day},
            {"SecondDayChinese", SecondDayChinese},
            {"SecondDayShort", SecondDayShort}};
}

void CountDownTimer::Describe(Fields<CountDownTimer>& fields) {
    fields.Add("isChinese", &CountDownTimer::isChinese).Add("timeFormat", &CountDownTimer::timeFormat);
}

void CountDownTimer::StartTimer(int show_time, int param) {
    // SetTime also clears isBegin, so it has to run before the flag is set at the end.
    SetTime(show_time);
    totalTime = show_time;
    callbackParam = param;
    lastTimeMil = ServerMilliseconds();
    lastTime = lastTimeMil / kMillisecondsPerSecond;
    // The start is rounded down to a whole second: starting at 10,900 ms with 5 seconds to show,
    // the end is second 15.
    endTime = lastTime + show_time;
    isBegin = true;
}

void CountDownTimer::SetTime(int mTime) {
    savedTime = mTime;
    isBegin = false;
    Show(mTime);
}

void CountDownTimer::OnFrame() {
    if (!isBegin) return;
    const std::int64_t now = ServerMilliseconds();
    const std::int64_t curTime = now / kMillisecondsPerSecond;
    savedTime = Mathf::TruncateToInt(static_cast<double>(endTime - curTime));

    if (now - lastTimeMil > kProgressMilliseconds) {
        lastTimeMil = now;
        // The clock values are subtracted as integers first, because a float would round numbers
        // that large. With 2.5 of 10 seconds left, progress is 1 - 0.25 = 0.75.
        const float remaining = static_cast<float>(endTime * kMillisecondsPerSecond - now) / kMillisecondsPerSecond;
        ReportProgress(totalTime > 0 ? 1 - remaining / static_cast<float>(totalTime) : 1);
        if (!isBegin) return;  // the callback has stopped it
    }
    if (std::exchange(lastTime, curTime) != curTime) Show(savedTime);
    // A long frame can step past the end, so negative values finish too, and Finish then
    // overwrites the label with zero.
    if (savedTime <= 0) Finish();
}

void CountDownTimer::Finish() {
    // Stops before calling out, so a StartTimer made inside the callback is not undone here.
    SetTime(0);
    if (OnTimerFinished) OnTimerFinished.CallOn(mSelf, callbackParam);
    ReportProgress(1);
}

void CountDownTimer::ReportProgress(float progress) const {
    if (OnTimerProgressUpdated) OnTimerProgressUpdated.CallOn(mSelf, progress);
}

void CountDownTimer::Show(int seconds) {
    // The label is optional; without one the countdown and its callbacks still run.
    if (const auto desText = GetComponent<engine::Text>()) desText->SetText(FormatIntToHours(seconds));
}

std::string CountDownTimer::GetSeprater(TimeType type, bool isLast) const {
    // A colon goes between units and not after the last one, while unit words follow every unit,
    // the last included.
    if (type != TimeType::DayChinese && !isChinese) return isLast ? "" : ":";
    // Both day types share one word: a minute asks for 16 + 1 = 17, Day and DayChinese for 16 + 3
    // = 19.
    const int unit = static_cast<int>(std::min(type, TimeType::Day));
    return LanguageService::Instance()->GetFromFile(TextType::INTERFACE, kSecondWordId + unit);
}

std::string CountDownTimer::FormatIntToHours(int seconds) const {
    // Indexed by TimeType, hence the day's length twice.
    static constexpr int kUnitSeconds[] = {1, kMinute, kHour, kDay, kDay};
    // Writes the units from `largest` down to `smallest`. The first takes all that the larger units would have held.
    const auto write = [this](int rest, TimeType largest, TimeType smallest, bool padsFirst = false) {
        std::string text;
        // The step folds DayChinese into Day before subtracting, so both go on to Hour.
        for (TimeType unit = largest;;
             unit = static_cast<TimeType>(static_cast<int>(std::min(unit, TimeType::Day)) - 1)) {
            const int length = kUnitSeconds[static_cast<int>(unit)];
            // Units after the first get two digits: 3,725 seconds from Hour to Second reads
            // 1:02:05 with colons. Negative values are not padded.
            const bool isPadded = (padsFirst || unit != largest) && rest >= 0;
            text += Format(isPadded ? "{0:00}{1}" : "{0}{1}", rest / length, GetSeprater(unit, unit == smallest));
            rest %= length;
            if (unit == smallest) return text;
        }
    };

    using enum TimeType;
    switch (timeFormat) {
        case TimerFormat::Second: return write(seconds, Second, Second);
        case TimerFormat::SecondMinute: return write(seconds, Minute, Second);
        case TimerFormat::SecondHour: return write(seconds, Hour, Second);
        case TimerFormat::SecondDay: return write(seconds, Day, Second);
        case TimerFormat::Minute: return write(seconds, Minute, Minute);
        case TimerFormat::MinuteHour: return write(seconds, Hour, Minute);
        case TimerFormat::MinuteDay: return write(seconds, Day, Minute);
        case TimerFormat::Hour: return write(seconds, Hour, Hour);
        case TimerFormat::HourDay: return write(seconds, Day, Hour);
        case TimerFormat::Day: return write(seconds, Day, Day);
        case TimerFormat::SecondDayChinese:
            // Under a day the hours are padded as well, so 3,725 seconds reads 01:02:05 here. From
            // a day up, the day's word replaces the first colon.
            return seconds >= kDay ? write(seconds, DayChinese, Second) : write(seconds, Hour, Second, true);
        case TimerFormat::SecondDayShort:
            // Shows two units at a time, chosen by size: days and hours, hours and minutes, or
            // minutes and seconds.
            if (seconds >= kDay) return write(seconds, DayChinese, Hour);
            return seconds >= kHour ? write(seconds, Hour, Minute) : write(seconds, Minute, Second);
    }
    return "";
}
