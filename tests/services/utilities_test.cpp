/*
 * Checks the small text helpers: durations, periods, dates, colours, joined strings, file text and
 * command line arguments. Bad input is expected to give a fallback value, mostly with a logged
 * error.
 */
#include "services/utilities/command_line_reader.h"
#include "services/utilities/string_builder_extension.h"
#include "services/utilities/string_joiner.h"
#include "services/utilities/utility_help.h"
#include "support/engine/engine_test.h"
#include "support/engine/temp_folder.h"

using namespace engine;

namespace {

using Utilities = EngineTest;

TEST_F(Utilities, DurationsAreWrittenInEachForm) {
    // Each text lists the five forms in the order of the calls below. 90061 is 86400 + 3600 + 60 +
    // 1. The last form keeps the two largest units, so 3725 loses its 5 seconds. For 0 the fourth
    // form is empty, which leaves two blanks in a row.
    const struct {
        int seconds;
        const char* forms;
    } cases[] = {
        {90061, "1d01h01m01s 1:01:01:01 1d1h1m1s 1d1h1m1s 1d1h"},
        {86400, "1d00m00s 1:00:00:00 1d0m0s 1d 1d"},
        {3725, "01h02m05s 01:02:05 1h2m5s 1h2m5s 1h2m"},
        {5, "00m05s 00:05 0m5s 5s 5s"},
        {0, "00m00s 00:00 0m0s  0"},
    };
    for (const auto& [seconds, forms] : cases) {
        EXPECT_EQ(Format("{0} {1} {2} {3} {4}", UtilityHelp::GetDetailTimeSringWithDHMS_colon(seconds, true),
                         UtilityHelp::GetDetailTimeSringWithDHMS_colon(seconds, false),
                         UtilityHelp::GetDetailTimeSringWithDHMS(seconds),
                         UtilityHelp::GetDetailTimeSringWithChineseDHMS(seconds),
                         UtilityHelp::GetDetailTimeSringWithHMS(seconds, true)),
                  forms);
    }
}

TEST_F(Utilities, PeriodsAndDatesAreReadOrReported) {
    // A bare number is in seconds and the unit may be a capital. 99999 days would overflow an int
    // and give 0. Of the four zeros only three are logged.
    const std::pair<const char*, int> periods[] = {{"2h", 7200}, {"3D", 259200}, {"45", 45},   {"--", 0},
                                                   {"45s", 0},   {"", 0},        {"99999d", 0}};
    for (const auto& [text, seconds] : periods) EXPECT_EQ(UtilityHelp::GetPeriodSeconds(text), seconds) << text;
    EXPECT_EQ(log.TakeErrors("GetPeriodSeconds:"), 3);

    EXPECT_EQ(UtilityHelp::ConvertDateTime("2024-2-29", "1:2:3").ToString(), "2024-02-29 01:02:03");
    EXPECT_EQ(UtilityHelp::ConvertDateTime("2023-2-29", "1:2:3"), Clocks::UtcNow());
    EXPECT_EQ(log.TakeErrors("ConvertDateTime : 2023-2-29  1:2:3"), 1);
}

TEST_F(Utilities, TextsCountUnitsAndKeepLeadingZeros) {
    EXPECT_EQ(UtilityHelp::RGB16Str(255, 0, 16), "FF0010");
    // Each character takes 3 bytes in UTF-8: three make 9, and a fourth would pass 10.
    EXPECT_EQ(UtilityHelp::GetStringByteLenWithMaxLen("一二三四", 10), "一二三");
    StringJoiner joiner("名a/");
    // The range covers the first 3 characters, 名a/, so the second slash stays. Counted in bytes it
    // would miss the first slash too.
    EXPECT_EQ((joiner + "B/" + 7).Replace('/', '_', 0, 3).ToLower().ToString(), "名a_b/7");
    std::string buffer(1000, 'x');
    StringBuilderExtension::Clear(buffer);
    EXPECT_TRUE(buffer.empty());
    EXPECT_LT(buffer.capacity(), 1000);

    const TempFolder folder;
    EXPECT_EQ(ToText(UtilityHelp::ReadAllBytes(folder.Write("wide.txt", "\xFF\xFE\x2D\x4E"))), "中");
}

TEST_F(Utilities, CustomArgumentsAreReadUpToTheFirstRepeat) {
    // The entry without "=" is skipped, and the second a ends the reading, so c is lost. Each call
    // parses again and logs the repeat again.
    const CommandLineReader::Arguments arguments = {"client", "\"-CustomArgs:a=1+broken+b=2+a=3+c=4\""};
    EXPECT_THAT(CommandLineReader::GetCustomArguments(arguments),
                testing::ElementsAre(testing::Pair("a", "1"), testing::Pair("b", "2")));
    EXPECT_EQ(CommandLineReader::GetCustomArgument("c", "none", arguments), "none");
    EXPECT_EQ(log.TakeErrors("a is given twice"), 2);
}

}  // namespace
