/*
 * Drives the skin's dropdown, joystick and button with simulated clicks and fingers, and checks
 * what they report to listeners, to the input axes and to a gesture recognizer. Input is queued
 * first and takes effect in the steps that follow.
 */
#include "platform/base/single.h"
#include "platform/input/gestures/recognizers.h"
#include "platform/input/input.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/joystick.h"
#include "platform/ui/text/skin_test.h"

using namespace engine;

namespace {

using SkinControlsTest = SkinTest;

TEST_F(SkinControlsTest, ADropdownOpensOnScreenChoosesAndCloses) {
    // At 200 there is room below and the list opens downwards; at -330, near the lower edge, it
    // has to open upwards.
    for (const float height : {200.0F, -330.0F}) {
        const auto dropdown = Add<Dropdown>("dropdown", {0, height});
        dropdown->AddOptions({{"Low"}, {"Middle"}, {"High"}});
        std::vector<int> chosen;
        dropdown->ValueChanged.Connect([&](int index) { chosen.push_back(index); });

        Click(dropdown->gameObject());
        const Vector2 item = CenterOf(dropdown->transform().FindDescendant("Item 2")->gameObject());
        EXPECT_EQ(item.y<CenterOf(dropdown->gameObject()).y, height> 0);
        Click(item);
        EXPECT_EQ(dropdown->GetCaptionText()->GetText(), "High");
        EXPECT_FALSE(dropdown->IsOpen());

        Click(dropdown->gameObject());
        // A click outside closes the list without choosing, so the recorded choices stay at the
        // single 2.
        Click(Vector2(5, 5));
        EXPECT_FALSE(dropdown->IsOpen());
        EXPECT_EQ(chosen, std::vector{2});

        // The dropdown is destroyed while open, when its list must go with it.
        Click(dropdown->gameObject());
        DestroyImmediate(dropdown->gameObject());
        Step();
        EXPECT_EQ(canvas->transform().GetChildCount(), 0) << "nothing is left to block the screen";
    }
}

TEST_F(SkinControlsTest, AJoystickSteersOnlyWhileHeld) {
    const auto joystick = Add<Joystick>("joystick");
    Step();
    // An offset of 30 reads as 0.5, so full deflection is at 60; the later pull of 300 is clamped
    // to -1.
    InputFeed::FingerDown(CenterOf(joystick->gameObject()) + Vector2(30, 0));
    Step();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5F, 1e-3);
    InputFeed::FingerMove(CenterOf(joystick->gameObject()) + Vector2(0, -300));
    Step();
    EXPECT_NEAR(Input::GetAxis("Vertical"), -1, 1e-3);
    // The finger is still down here, and the axis must drop to zero without another step.
    joystick->gameObject().SetActive(false);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
}

TEST_F(SkinControlsTest, AGestureKnowsTheControlThatItsOwnPressSelected) {
    const auto tap = std::make_shared<TapRecognizer>();
    Single<GestureDispatcher>().Add(tap);
    // The event system now steps after the dispatcher.
    events->SetEnabled(false);
    events->SetEnabled(true);

    const auto button = Add<Button>("button");
    Click(button->gameObject());
    EXPECT_TRUE(tap->isOnUI);
    EXPECT_EQ(tap->isOnUI_Obj, &button->gameObject());
    Click(Vector2(5, 5));
    EXPECT_FALSE(tap->isOnUI);
}

}  // namespace
