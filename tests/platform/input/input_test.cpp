/*
 * Feeds raw mouse, finger and key events in and reads them back through the polled input state,
 * frame by frame. Events wait until Step, so several can arrive between two frames without being
 * lost.
 */
#include "platform/input/input.h"

#include "platform/input/input_feed.h"
#include "platform/input/text_entry.h"
#include "support/engine/engine_test.h"

using namespace engine;

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AClickWithinOneFrameIsAFingerOverTwo) {
    InputFeed::MouseMove({10, 20});
    InputFeed::MouseButton(0, true);
    InputFeed::MouseMove({15, 20});
    InputFeed::MouseButton(0, false);
    // Comes after the release, so it must move the mouse but not the ended touch, whose delta
    // stays 15 - 10 = 5.
    InputFeed::MouseMove({90, 90});

    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_THAT(Input::GetTouch(0).position, IsNear(10, 20));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_THAT(Input::GetTouch(0).deltaPosition, IsNear(5, 0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_ANY_THROW(Input::GetTouch(0));
    EXPECT_THAT(Input::GetMousePosition(), IsNear(90, 90));
}

TEST_F(InputTest, OnlyTheFirstFingerIsTheMouseAndLosingFocusCancelsAll) {
    // The feed's ids 70 and 71 are mapped to small finger ids: the second finger reads back as 1.
    InputFeed::FingerDown({1, 1}, 70);
    InputFeed::FingerDown({2, 2}, 71);
    InputFeed::KeyDown(KeyCode::W);
    Step();
    InputFeed::FingerMove({9, 9}, 71);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_THAT(Input::GetMousePosition(), IsNear(1, 1));

    InputFeed::ReleaseAll();
    Step();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
}

TEST_F(InputTest, KeysGoDownOnceAndSteerUnlessTextOrAJoystickTakesOver) {
    InputFeed::KeyDown(KeyCode::A);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    // A repeated key down while the key is held is no new press.
    InputFeed::KeyDown(KeyCode::A);
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1);

    // Takes effect without a frame in between: the held A stops steering, yet a virtual axis set
    // afterwards still counts.
    TextEntry::Begin(this);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    Input::SetVirtualAxis("Horizontal", 0.5F);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.5F);
}

}  // namespace
