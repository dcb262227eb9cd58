/*
 * Checks when routines and delayed calls run, wait, end and are cancelled. The fixture's
 * coroutines append marks to a shared trace, so a string such as "a[woke]b" shows which steps ran
 * and in what order. Host owns most of the work under test, and Asker places a request inside a
 * frame. The fixture shuts the engine down first in its destructor, since coroutines that are
 * still suspended write to the trace as they are destroyed.
 */
#include "platform/base/scope_exit.h"
#include "platform/scene/common.h"
#include "platform/scene/loop/later_frame.h"
#include "support/engine/engine_test.h"

namespace engine {
namespace {

class Host : public Component {};

/// Runs the test's `onFrame` once, in its next `OnFrame`.
class Asker : public Component {
public:
    std::function<void()> onFrame;

private:
    void OnFrame() override {
        // The function is taken out before it is called, so it runs once even if it sets a new
        // `onFrame` itself.
        if (onFrame) std::exchange(onFrame, {})();
    }
};
const RegisterComponent<Asker> kAskerType("Asker");

class Routines : public EngineTest {
protected:
    ~Routines() override { ShutDownEngine(); }

    Routine Note(std::string text) {
        trace += text;
        co_return;
    }

    Routine Sleep(float seconds) {
        // Writes "]" whenever the coroutine's frame ends, whether it ran through or was stopped:
        // "[woke]" is a finished sleep, "[]" one that was cut short.
        const ScopeExit leave([this] { trace += "]"; });
        trace += "[";
        co_await WaitForSeconds(seconds);
        trace += "woke";
    }

    Routine Outer() {
        // Each Note finishes without waiting, so this would exhaust the stack if every nested
        // routine left a call behind.
        for (int i = 0; i < 100'000; ++i) co_await Note("");
        co_await Note("a");
        co_await Sleep(0.5F);
        co_await Note("b");
    }

    Routine Fail() {
        co_await NextFrame();
        throw Error("broken");
    }

    Routine AroundFailure() {
        co_await Fail();
        trace += "unreached";
    }

    Routine StopSelf() {
        host->StopAllRoutines();
        // Stopping does not cut off the running step; the routine ends at its next co_await, so
        // that Note never starts.
        trace += "finishes its step";
        co_await Note("unreached");
    }

    Ref<Host> host = GameObject::Create()->AddComponent<Host>();
    std::string trace;
};

TEST_F(Routines, RunAtOnceNestAndWaitInGameTime) {
    const RoutineHandle handle = host->StartRoutine(Outer());
    // StartRoutine runs the body up to its first real wait before it returns.
    EXPECT_EQ(trace, "a[");
    Time::SetTimeScale(0.5F);
    // At half speed 0.5 s of game time takes 1 s of steps. With 60 steps to the second, the 59th
    // is still too early and the 60th wakes the sleeper.
    Step(59);
    EXPECT_TRUE(handle.IsRunning());
    Step();
    EXPECT_EQ(trace, "a[woke]b");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, EndWithTheirObjectsActivityButNotWithDisabling) {
    const RoutineHandle handle = host->StartRoutine(Outer());
    host->SetEnabled(false);
    EXPECT_TRUE(handle.IsRunning());
    host->gameObject().SetActive(false);
    EXPECT_EQ(trace, "a[]");

    // A refused routine does not run at all, so the trace stays as it was, and activating the
    // object later does not bring the old one back.
    EXPECT_FALSE(host->StartRoutine(Outer()).IsRunning());
    EXPECT_EQ(log.TakeErrors("inactive"), 1);
    host->gameObject().SetActive(true);
    RunFor(1);
    EXPECT_EQ(trace, "a[]");
}

TEST_F(Routines, AFailureEndsOnlyItsOwnRoutine) {
    host->StartRoutine(AroundFailure());
    host->StartRoutine(Sleep(0));
    Step();
    EXPECT_EQ(trace, "[woke]");
    // The error passes through the awaiting AroundFailure and is logged once, not once for each
    // level.
    EXPECT_EQ(log.TakeErrors("broken"), 1);
}

TEST_F(Routines, OneMayStopItself) {
    EXPECT_FALSE(host->StartRoutine(StopSelf()).IsRunning());
    EXPECT_EQ(trace, "finishes its step");
}

TEST_F(Routines, DelayedCallsFireWhileInactiveUntilCancelledOrDestroyed) {
    host->Invoke("once", 0.25F, [this] { trace += "o"; });
    host->Invoke("cancelled", 0.25F, [this] { trace += "c"; });
    host->InvokeRepeating("beat", 0.1F, 0.2F, [this] { trace += "b"; });
    host->CancelInvoke("cancelled");
    host->gameObject().SetActive(false);
    RunFor(0.55);
    EXPECT_FALSE(host->IsInvoking("once"));
    Destroy(host);
    RunFor(1);
    // The beats fall at 0.1, 0.3 and 0.5 s and "once" at 0.25 s, giving b, o, b, b. The beat due
    // at 0.7 s is stopped by the destruction.
    EXPECT_EQ(trace, "bobb");
}

TEST_F(Routines, ACallForALaterFrameWaitsOutTheFrameItWasAskedIn) {
    const Ref<Asker> asker = GameObject::Create()->AddComponent<Asker>();
    asker->onFrame = [&] {
        asker->Invoke("now", 0, [this] { trace += "n"; });
        InvokeInLaterFrame(*asker, "later", [this] { trace += "l"; });
        InvokeInLaterFrame(*asker, "cancelled", [this] { trace += "c"; });
    };
    Step();
    // A delay of 0 asked for in OnFrame still fires in that frame, while the later-frame calls
    // wait for the next one.
    EXPECT_EQ(trace, "n");
    asker->CancelInvoke("cancelled");
    InvokeInLaterFrame(*asker, "between", [this] { trace += "b"; });
    Step();
    // A call asked for between frames needs no extra wait: it comes in the next Step, together
    // with the one asked for during the last frame.
    EXPECT_EQ(trace, "nlb");
    Step();
    EXPECT_EQ(trace, "nlb");
}

}  // namespace
}  // namespace engine
