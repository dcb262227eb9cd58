/*
 * Checks tweens by stepping the engine and comparing values part of the way and at the end. A step
 * lasts a sixtieth of a second, so Step(60) is one second. Finished tweens append a letter to one
 * string, which shows both whether and in which order they completed. The fixture sets a linear
 * ease, so that elapsed time maps straight to the share of the distance covered.
 */
#include "platform/base/error.h"
#include "platform/scene/time.h"
#include "platform/tween/tweens.h"
#include "support/engine/engine_test.h"

using namespace engine;

namespace {

struct Lens {
    static void Describe(Fields<Lens>& fields) { fields.Add("zoom", &Lens::zoom).Add("offset", &Lens::offset); }

    float zoom = 1;
    Vector3 offset;
};

class TweenTest : public EngineTest {
protected:
    TweenTest() { Tween::DefaultEase = Ease::Linear; }

    // The callback writes to the fixture's string, so it must not outlive the fixture.
    std::function<void()> Note(char mark) {
        return [this, mark] { notes += mark; };
    }
    float X() const { return node->GetPosition().x; }

    Ref<Transform> node = GameObject::Create()->transform();
    std::string notes;
};

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const EnumName& entry : EnumNamesOf<Ease>()) {
        float previous = 0;
        for (int step = 0; step <= 2000; ++step) {
            const float value = Evaluate(static_cast<Ease>(entry.value), step / 2000.0F);
            // The first value is compared with 0, which checks the start as well. A step of 1/2000
            // may change the value by 0.04 at most, which leaves room for steep curves but not for
            // a jump.
            ASSERT_NEAR(value, previous, 0.04F) << entry.name << " at " << step;
            previous = value;
        }
        EXPECT_EQ(previous, 1) << entry.name;
    }
    // 0.5 to the fourth power is 0.0625.
    EXPECT_EQ(Evaluate(*ParseEnum<Ease>("QuartIn"), 0.5F), 0.0625F);
    EXPECT_EQ(Evaluate(Ease::QuadOut, 0.5F), 0.75F);
}

TEST_F(TweenTest, MovesAndTurnsTogetherAfterTheDelayEvenWhileInactive) {
    node->gameObject().SetActive(false);
    Tweens::Position(node, {12, 0, 0}, 1)->SetDelay(0.5F).OnCompleted(Note('p'));
    Tweens::Rotation(node, Quaternion::Euler(0, 90, 0), 2);
    // The move reads its start when it begins, not when it is made. After one second it is half a
    // second in, at 2 + 10 / 2 = 7; from 0 it would be at 6.
    node->SetPosition({2, 0, 0});
    Step(60);
    EXPECT_NEAR(X(), 7, 1e-3);
    EXPECT_NEAR(node->GetEulerAngles().y, 45, 0.01);
    Step(30);
    EXPECT_EQ(X(), 12);
    EXPECT_EQ(notes, "p");
}

TEST_F(TweenTest, TheLaterTweenOnAPropertyWinsAndBothComplete) {
    Tweens::Position(node, {100, 0, 0}, 2)->OnCompleted(Note('a'));
    Step(6);
    // Local and world position count as the same property here. The first tween stops writing but
    // still completes at its own time, so its letter comes last.
    Tweens::LocalPosition(node, {-1, 0, 0}, 0)->OnCompleted(Note('b'));
    RunFor(3);
    EXPECT_EQ(X(), -1);
    EXPECT_EQ(notes, "ba");
}

TEST_F(TweenTest, EndsQuietlyWithItsTargetWhileAnOwnerlessTaskGoesOn) {
    auto lens = std::make_shared<Lens>();
    const auto move = Tweens::Position(node, {1, 0, 0}, 1);
    move->OnCompleted(Note('m'));
    Tweens::Field(lens, "zoom", 5.0F, 1)->OnCompleted(Note('z'));
    Tweens::After(1, Note('o'), node);
    Tweens::After(1, Note('f'));
    Step(30);
    // Half a second in, zoom is 1 + 4 / 2 = 3.
    EXPECT_NEAR(lens->zoom, 3, 1e-3);
    EXPECT_THROW(Tweens::Field(lens, "offset", 5.0F, 1), Error);

    // This drops the test's hold on the lens. The tween must not keep it alive, or it would go on
    // to note 'z'.
    lens.reset();
    Destroy(node->gameObject());
    RunFor(1);
    EXPECT_FALSE(move->IsRunning());
    EXPECT_EQ(notes, "f");
}

TEST_F(TweenTest, StopsPausesAndCompletesOnRequest) {
    const auto tween = Tweens::Position(node, {6, 0, 0}, 1);
    tween->OnCompleted(Note('c'));
    Step(10);
    tween->Pause();
    Step(10);
    EXPECT_NEAR(X(), 1, 1e-3);
    tween->Complete();
    // A second call changes nothing, so 'c' is noted once.
    tween->Complete();
    EXPECT_EQ(X(), 6);

    Tweens::Position(node, {}, 1)->OnCompleted(Note('s'));
    // Stopping by object reaches the tween on its transform and runs no completion callback.
    Tweens::StopAll(Ref(&node->gameObject()));
    RunFor(2);
    EXPECT_EQ(X(), 6);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, LoopsAndFollowsTheChosenClock) {
    Time::SetTimeScale(0);
    Tweens::After(0.1F, Note('g'));
    // Three loops are three runs in total, at 0.25, 0.5 and 0.75 seconds. The task above follows
    // the halted clock and never fires.
    Tweens::After(0.25F, Note('r'))->SetLoops(3).SetIgnoreTimeScale(true);
    Tweens::Position(node, {4, 0, 0}, 1)->SetLoops(2, LoopType::PingPong).SetIgnoreTimeScale(true);
    Step(75);
    // After 1.25 seconds the way back is a quarter done: 4 - 1 = 3.
    EXPECT_NEAR(X(), 3, 1e-3);
    Step(50);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(notes, "rrr");
}

TEST_F(TweenTest, AChainPlaysInOrderAndLosesNoTime) {
    const auto chain = Tweens::Chain();
    // 0.105 seconds is 6.3 steps, so the rest of the seventh has to pass into the next link. The
    // third link then starts at 0.5 seconds from x = 1 and is at 2 after one second.
    chain->Append(Tweens::Position(node, {1, 0, 0}, 0.105F)).Append(Tweens::After(0.395F, Note('w')));
    chain->Append(Tweens::Position(node, {3, 0, 0}, 1)).OnCompleted(Note('c'));
    EXPECT_THROW(chain->Append(chain), Error);
    Step(60);
    EXPECT_NEAR(X(), 2, 1e-3);
    Step(30);
    EXPECT_EQ(notes, "wc");
}

TEST_F(TweenTest, CallbacksMayStartStopAndFail) {
    std::shared_ptr<Tween> self;
    // The setter reads self through a reference, so it must not run until the assignment is done.
    self = Tweens::Value<float>({}, 0, 1, 1, [&](float) { self->Stop(); });
    Tweens::Value<int>({}, 0, 1, 1, [](int) { throw Error("bad setter"); });
    Tweens::After(0, [&] { Tweens::After(0, Note('n')); });
    Step();
    // A task started from a callback waits for a later step, even with no delay.
    EXPECT_EQ(notes, "");
    Step(2);
    EXPECT_EQ(notes, "n");
    // One error over three steps shows that a failing setter ends its tween.
    EXPECT_EQ(log.TakeErrors("bad setter"), 1);
}

}  // namespace
