#include "launch/download/line_share.h"

#include "launch/download/link_meter.h"
#include "support/engine/engine_test.h"

using namespace engine;
using KavoGame::Network::LineShare;
using KavoGame::Network::LinkMeter;

namespace {

constexpr std::int64_t kFloor = 1024;
constexpr size_t kMost = 10;

class SharingTheLine : public EngineTest {
protected:
    /// One span of transfers, a second at a time, while the line brings `bytesPerSecond`.
    void Span(LineShare& share, double bytesPerSecond, size_t running = 1) {
        for (int second = 0; second < static_cast<int>(LineShare::kSpanSeconds); ++second) {
            clock->Skip(1);
            received += static_cast<size_t>(bytesPerSecond);
            meter.Count(received);
            share.Judge(running);
        }
    }

    LinkMeter meter{0, 0};
    size_t received = 0;
};

TEST_F(SharingTheLine, BeginsWithOneGrowsByOneASpanAndFallsAtOnceToWhatTheLineGivesEachFourTimesTheFloor) {
    LineShare share(kFloor, kMost);
    EXPECT_EQ(share.Allowed(), 1U);
    // Four shares of four times the floor each.
    std::vector<size_t> allowed;
    for (int span = 0; span < 5; ++span) {
        Span(share, 16.0 * kFloor);
        allowed.push_back(share.Allowed());
    }
    EXPECT_THAT(allowed, testing::ElementsAre(2, 3, 4, 4, 4));
    // A line of 16 kbit/s gives no transfer four times the floor: one at a time, at once.
    Span(share, 2000);
    EXPECT_EQ(share.Allowed(), 1U);
    EXPECT_NEAR(share.LastRate(), 2000, 1);
    // At loopback's speed, no more than the most.
    for (int span = 0; span < 15; ++span) Span(share, 1e8);
    EXPECT_EQ(share.Allowed(), kMost);
}

TEST_F(SharingTheLine, OnlySecondsInWhichTransfersRunCountAndAPauseOfTheProgramBeginsTheSpanAgain) {
    LineShare share(kFloor, kMost);
    // No transfer runs: however much time passes, nothing is judged.
    Span(share, 0, 0);
    Span(share, 0, 0);
    EXPECT_EQ(share.Allowed(), 1U);
    EXPECT_EQ(share.LastRate(), 0);

    // A span that a held program broke in two is not judged on what came before the pause.
    clock->Skip(1);
    meter.Count(received += 100'000);
    share.Judge(1);
    clock->Skip(LinkMeter::kSilenceSeconds + 1);
    share.Judge(1);
    Span(share, 2000);
    EXPECT_EQ(share.Allowed(), 1U);
    EXPECT_NEAR(share.LastRate(), 2000, 1);
}

TEST_F(SharingTheLine, ALineThatBringsWhatTheMostNeedWithinASpanLetsThemAllRunAtOnce) {
    LineShare share(kFloor, kMost);
    // Ten shares of four times the floor for a whole span, in half a second.
    const auto bytesForTheMost =
        static_cast<size_t>(LineShare::kShareOfTheFloor * kFloor * kMost * LineShare::kSpanSeconds);
    clock->Skip(0.5);
    meter.Count(received += bytesForTheMost - 1);
    share.Judge(1);
    EXPECT_EQ(share.Allowed(), 1U) << "a byte short";
    clock->Skip(0.01);
    meter.Count(received += 1);
    share.Judge(1);
    EXPECT_EQ(share.Allowed(), kMost);
    // The most at once then fall to what the line gives, as ever.
    Span(share, 2000);
    EXPECT_EQ(share.Allowed(), 1U);
}

TEST_F(SharingTheLine, WithoutAFloorTheMostRunAtOnceFromTheStart) {
    LineShare share(0, kMost);
    EXPECT_EQ(share.Allowed(), kMost);
    Span(share, 10);
    EXPECT_EQ(share.Allowed(), kMost);
}

}  // namespace
