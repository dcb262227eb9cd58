#include "platform/base/repeated_errors.h"

#include <gmock/gmock.h>

#include "platform/base/format.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kFault =
    "script function: Main.lua:3: attempt to call a nil value\nstack traceback:\n\tMain.lua:3";

TEST(RepeatedErrors, WritesAnErrorOnceAndThenCountsItForTenSeconds) {
    RepeatedErrors errors;
    int written = 0;
    for (double now = 0; now < 9.99; now += 1.0 / 60) written += errors.ShouldWrite(kFault, now);
    EXPECT_EQ(written, 1);
    EXPECT_THAT(errors.TakeDueCounts(9.99), IsEmpty());
    EXPECT_THAT(
        errors.TakeDueCounts(10),
        ElementsAre("script function: Main.lua:3: attempt to call a nil value … 599 times more in the last 10 s"));

    // Still coming: counted on for the next ten seconds, and the count at the end names their part.
    EXPECT_FALSE(errors.ShouldWrite(kFault, 12));
    EXPECT_THAT(errors.TakeDueCounts(13), IsEmpty());
    EXPECT_THAT(errors.TakeAllCounts(13.4),
                ElementsAre("script function: Main.lua:3: attempt to call a nil value … 1 time more in the last 3 s"));
}

TEST(RepeatedErrors, WritesEveryOtherErrorAsItComes) {
    RepeatedErrors errors;
    const char* const faults[] = {kFault, "script function: Main.lua:3: attempt to call a nil value",
                                  "script function: Main.lua:4: attempt to call a nil value",
                                  "listener: Panels/Login.lua:116: attempt to index local 'account' (a nil value)"};
    for (const char* fault : faults) EXPECT_TRUE(errors.ShouldWrite(fault, 1)) << fault;
    for (const char* fault : faults) EXPECT_FALSE(errors.ShouldWrite(fault, 2)) << fault;
}

TEST(RepeatedErrors, AnErrorThatWasQuietForTenSecondsIsWrittenWholeAgain) {
    RepeatedErrors errors;
    EXPECT_TRUE(errors.ShouldWrite(kFault, 0));
    EXPECT_THAT(errors.TakeDueCounts(10), IsEmpty()) << "nothing to count";
    EXPECT_TRUE(errors.ShouldWrite(kFault, 10.5));

    EXPECT_FALSE(errors.ShouldWrite(kFault, 11));
    EXPECT_THAT(errors.TakeDueCounts(20.5), testing::SizeIs(1));
    EXPECT_THAT(errors.TakeDueCounts(30.5), IsEmpty());
    EXPECT_TRUE(errors.ShouldWrite(kFault, 31));
}

TEST(RepeatedErrors, AnErrorIsOfTheKindOfItsPlaceWhateverItsText) {
    const struct {
        const char* first;
        const char* again;
    } cases[] = {
        {"script function: table: 0x55d1c0\nstack traceback:\n\t[C]: in function 'error'\n\tMain.lua:4: in function "
         "<Main.lua:3>",
         "script function: table: 0x7f00a8\nstack traceback:\n\t[C]: in function 'error'\n\tMain.lua:4: in function "
         "<Main.lua:3>"},
        {"script function: Main.lua:5: try 17 failed\nstack traceback:\n\t[C]: in function 'error'\n\t[builtin#21]\n"
         "\tengine/beats.lua:40\n\tMain.lua:5",
         "script function: Main.lua:5: try 18 failed\nstack traceback:\n\t[C]: in function 'error'\n\tMain.lua:5"},
        {"cannot open the bundle gardn.orvo3d", "cannot open the bundle gardn.orvo3d\nas it is not there"},
    };
    for (const auto& test : cases) {
        RepeatedErrors errors;
        EXPECT_EQ(RepeatedErrors::KindOf(test.first), RepeatedErrors::KindOf(test.again)) << test.first;
        EXPECT_TRUE(errors.ShouldWrite(test.first, 0)) << test.first;
        EXPECT_FALSE(errors.ShouldWrite(test.again, 1)) << test.again;
        const std::string lead = std::string(test.first).substr(0, std::string(test.first).find('\n'));
        EXPECT_THAT(errors.TakeDueCounts(10), ElementsAre(lead + " … 1 time more in the last 10 s"));
    }
    EXPECT_NE(RepeatedErrors::KindOf(kFault), RepeatedErrors::KindOf("script function: Main.lua:3: attempt"));
    // One helper raises for its callers, at their lines: two kinds.
    EXPECT_NE(
        RepeatedErrors::KindOf("Stages/Garden.lua:7: there is no scene Gardn\nstack traceback:\n\t[C]: in "
                               "function 'error'\n\tBase/Scenes.lua:41: in function 'Show'\n\tStages/Garden.lua:7"),
        RepeatedErrors::KindOf("Stages/Shed.lua:7: there is no scene props\nstack traceback:\n\t[C]: in "
                               "function 'error'\n\tBase/Scenes.lua:41: in function 'Show'\n\tStages/Shed.lua:7"));
}

TEST(RepeatedErrors, ABurstThatEndsIsCountedWhenItsTenSecondsEndAndIsNewAfterTenQuietSeconds) {
    RepeatedErrors errors;
    int written = 0;
    for (double now = 0; now < 2; now += 1.0 / 60) written += errors.ShouldWrite(kFault, now);
    EXPECT_EQ(written, 1);
    EXPECT_THAT(errors.TakeDueCounts(9.9), IsEmpty());
    EXPECT_THAT(errors.TakeDueCounts(10), testing::SizeIs(1)) << "when the window ends, with nothing else logged";
    EXPECT_THAT(errors.TakeDueCounts(13), IsEmpty());

    for (double now = 14; now < 16; now += 1.0 / 60) written += errors.ShouldWrite(kFault, now);
    EXPECT_EQ(written, 2) << "quiet for twelve seconds, and so written whole again";
}

TEST(RepeatedErrors, PastSoManyKindsTheQuietestMakesRoomAndItsCountIsKept) {
    RepeatedErrors errors;
    EXPECT_TRUE(errors.ShouldWrite("the oldest", 0));
    EXPECT_FALSE(errors.ShouldWrite("the oldest", 0.5));
    EXPECT_TRUE(errors.ShouldWrite(kFault, 1));
    for (size_t kind = 2; kind < RepeatedErrors::kMostKinds; ++kind) errors.ShouldWrite(std::to_string(kind), 1);

    // A flood of new kinds: each makes room, but the steady fault, which comes every time, keeps its own.
    int faultsWritten = 0;
    for (int step = 0; step < 1000; ++step) {
        const double now = 2 + step * 0.001;
        EXPECT_TRUE(errors.ShouldWrite(Format("new {0}", step), now));
        faultsWritten += errors.ShouldWrite(kFault, now);
    }
    EXPECT_EQ(faultsWritten, 0);
    const auto counts = errors.TakeDueCounts(3);
    EXPECT_THAT(counts, testing::Contains("the oldest … 1 time more in the last 1 s")) << "its count is not lost";
    EXPECT_THAT(errors.TakeAllCounts(4),
                testing::Contains(testing::HasSubstr("attempt to call a nil value … 1000 times")));
}

}  // namespace
}  // namespace engine
