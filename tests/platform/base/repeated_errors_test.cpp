#include "platform/base/repeated_errors.h"

#include <gmock/gmock.h>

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

TEST(RepeatedErrors, PastSoManyKindsWritesErrorsAsTheyCome) {
    RepeatedErrors errors;
    for (size_t kind = 0; kind < RepeatedErrors::kMostKinds; ++kind) errors.ShouldWrite(std::to_string(kind), 0);
    EXPECT_TRUE(errors.ShouldWrite("one more", 0));
    EXPECT_TRUE(errors.ShouldWrite("one more", 0));
}

}  // namespace
}  // namespace engine
