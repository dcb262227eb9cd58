/*
 * Checks that a signal keeps working when its listeners connect, disconnect, throw or destroy it
 * in the middle of a firing.
 */
#include "platform/base/signal.h"

#include <gtest/gtest.h>

#include "platform/base/error.h"
#include "support/engine/log_capture.h"

namespace engine {
namespace {

TEST(Signal, ToleratesChangeAndFailureWhileFiring) {
    LogCapture log;
    Signal<> signal;
    std::string calls;
    Connection third;
    signal.Connect([&] {
        calls += "a";
        third.Disconnect();
        signal.Connect([&] { calls += "n"; });
        throw Error("broken");
    });
    signal.Connect([&] { calls += "b"; });
    third = signal.Connect([&] { calls += "c"; });

    // The first firing gives "ab": c is already disconnected and n, connected during the firing,
    // waits. The second gives "abn", with the n from the first.
    signal.Fire();
    signal.Fire();
    EXPECT_EQ(calls, "ababn");
    EXPECT_EQ(log.TakeErrors("broken"), 2);
}

TEST(Signal, MayBeDestroyedByItsListener) {
    auto signal = std::make_unique<Signal<int>>();
    int heard = 0;
    const ScopedConnection first = signal->Connect([&](int value) {
        signal.reset();
        heard += value;
    });
    // Must stay unheard, since the first listener has destroyed the signal.
    signal->Connect([&](int value) { heard += value; });
    signal->Fire(1);
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace engine
