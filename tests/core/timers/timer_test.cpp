/*
 * Checks in which pass of the timer manager a callback runs, and how timers bear being added,
 * cleared or robbed of their target meanwhile.
 */
#include "core/timers/linear_move_timer.h"
#include "core/timers/timer_mgr.h"
#include "support/engine/engine_test.h"

using namespace GameBase;

namespace {

class Timers : public EngineTest {
protected:
    /// One digit a pass: how many steps ran in it.
    std::string Feed(int passes, float delta = 0.1F) {
        std::string counts;
        for (int pass = 0; pass < passes; ++pass) {
            timers.OnUpdate(delta);
            // Reading the count also resets it, so each digit stands for one pass.
            counts += std::to_string(std::exchange(steps, 0));
        }
        return counts;
    }

    TimerMgr timers;
    int steps = 0;
    Timer::EventHandler count = [this] { ++steps; };
};

TEST_F(Timers, StepsFallInThePassThatStartsAtTheMark) {
    timers.Wait(0.5F, count);
    // The sixth pass is the one that starts at 0.5.
    EXPECT_EQ(Feed(8), "00000100");

    int ends = 0;
    timers.Wait(0, 1.0F, count)->EventEnd += [&] { ++ends; };
    // Passes start at 0, 0.1 and so on to 1.0 with both ends included, which makes eleven steps.
    EXPECT_EQ(Feed(13), "1111111111100");
    EXPECT_EQ(ends, 1);

    timers.Wait(0, -1, 0.5F, count);
    // The second pass starts at 1.6 and catches up on the marks 0.5, 1.0 and 1.5.
    EXPECT_EQ(Feed(2, 1.6F), "13");
}

TEST_F(Timers, CallbacksMayAddAndClearTimersInMidPass) {
    timers.Wait(0, [&] { timers.Wait(0, count); });
    EXPECT_EQ(Feed(1), "1");

    timers.Wait(0, -1, [&] { timers.Clear(); });
    timers.Wait(0, count);
    // The first timer clears the list before the second has had its turn, even in that same pass.
    EXPECT_EQ(Feed(2), "00");
}

TEST_F(Timers, ClearingByTimeStopsOnlyThoseStillWaiting) {
    timers.Wait(0, -1, count);
    const TimerPtr waiting = timers.Wait(5, count);
    Feed(1);
    timers.Clear(0.0F);
    EXPECT_TRUE(waiting->IsFinish());
    timers.Wait(5, count);
    timers.ForceExecuteNow();
    EXPECT_EQ(steps, 2);
}

TEST_F(Timers, ALinearMoveCoversEqualStepsAndSurvivesAFlatOrLostTarget) {
    const Ref<GameObject> moved = GameObject::Create();
    const Ref<GameObject> target = Make(R"({"position": [8, 0, 0], "scale": [4, 0, 1]})");
    timers.AddTimer(std::make_shared<LinearMoveTimer>(0, 2, 1, moved, target, Vector3(2, 3, 0), 0, true, true, true));
    Feed(4);
    // Four passes reach time 0.3, which is 3 of the 10 units.
    EXPECT_THAT(moved->transform().GetPosition(), IsNear(3, 0, 0));
    EXPECT_THAT(moved->transform().GetForward(), IsNear(1, 0, 0));
    DestroyImmediate(target);
    Feed(7);
    EXPECT_THAT(moved->transform().GetPosition(), IsNear(10, 0, 0));
}

}  // namespace
