#include "binding/binding.h"
#include "platform/os/clocks.h"

using namespace engine;

namespace {

DateTime MakeDate(int year, int month, int day, int hour, int minute, int second) {
    const DateTime date{year, month, day, hour, minute, second};
    if (!date.IsValid())
        throw Error("there is no date {0}-{1}-{2} {3}:{4}:{5}", year, month, day, hour, minute, second);
    return date;
}

DateTime AddSeconds(const DateTime& date, double seconds) {
    constexpr double kLongestSpanMilliseconds = 1e15;
    if (std::isnan(seconds)) throw Error("the span is not a number");
    const double milliseconds = std::clamp(seconds * 1000, -kLongestSpanMilliseconds, kLongestSpanMilliseconds);
    return DateTime::FromMilliseconds(date.ToMilliseconds() + std::llround(milliseconds));
}

void BindDateTime(script::Module& module) {
    module.Class<DateTime>("Runtime.DateTime")
        .Function("New", MakeDate)
        .Defaults(0, 0, 0)
        .StaticProperty("Now", Clocks::LocalNow)
        .StaticProperty("UtcNow", Clocks::UtcNow)
        .ReadOnly("Year", &DateTime::year)
        .ReadOnly("Month", &DateTime::month)
        .ReadOnly("Day", &DateTime::day)
        .ReadOnly("Hour", &DateTime::hour)
        .ReadOnly("Minute", &DateTime::minute)
        .ReadOnly("Second", &DateTime::second)
        .ReadOnly("Millisecond", &DateTime::millisecond)
        .Property("DayOfWeek", &DateTime::DayOfWeek)
        .Method("AddSeconds", AddSeconds)
        .Method("ToString", &DateTime::ToString)
        .Defaults("yyyy-MM-dd HH:mm:ss")
        .Method("__tostring", [](const DateTime& date) { return date.ToString(); })
        .Method("__eq", &DateTime::operator==)
        .Method("__lt", [](const DateTime& first, const DateTime& second) { return first < second; });
}

void BindLists(script::Module& module) {
    module.ListOf<int>("List_int");
    module.ListOf<std::string>("List_string");
}

const RegisterBinding kDateTimeBinding(BindDateTime);
const RegisterBinding kListsBinding(BindLists);

}  // namespace
