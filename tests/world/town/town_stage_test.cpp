/*
 * Plays the town stage as a user would, with taps and the joystick, and follows it through leaving
 * and coming back. The fixture begins the stage through Lua, and most steps wait for the joystick,
 * which appears once the opening sequence lets the player act. Results are read from the player's
 * position, since a tap that reaches the ground makes the player walk.
 */
#include "core/ui/ui_manager.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect/rect_transform.h"
#include "world/town/town_test.h"

using namespace engine;

namespace {

class TownStage : public TownClientTest {
protected:
    TownStage() { RunLuaRoutine("Stages.Begin() Stages.Wait()"); }

    // The joystick's object marks the controls as present; the extra second lets the scene settle
    // before input is sent.
    bool WaitForControls() {
        const bool areUp = RunUntil([] { return static_cast<bool>(GameObject::Find("Joystick")); });
        RunFor(1);
        return areUp;
    }
};

TEST_F(TownStage, CanBePlayedByTapsAndTheJoystickAndVisitedAgain) {
    RunFor(0.5);
    Capture("TownFlight");
    ASSERT_TRUE(WaitForControls());
    TapAt(PositionOf("Npc_1") + Vector3::Up());
    RunFor(1);
    EXPECT_TRUE(GameObject::Find("Npc_1_doll_BubbleWord"));
    Capture("Town");

    const Vector3 goal(0, 0, -3);
    TapAt(goal);
    RunFor(2);
    EXPECT_LT(Vector3::Distance(OwnPosition(), goal), 0.5F);

    const Vector2 stick = CenterOf(*GameObject::Find("Joystick"));
    Press(stick);
    MoveTo(stick + Vector2(60, 20), 60);
    Release();
    RunFor(0.5);
    const Vector3 last = OwnPosition();
    // The stick was pushed mostly to the right, so the player must have gone that way by more than
    // 3.
    EXPECT_GT(last.x, goal.x + 3);

    RunLuaRoutine("Stages.End() Stages.Wait() Stages.Begin() Stages.Wait()");
    ASSERT_TRUE(WaitForControls());
    // The town puts the player back where it stood when the stage was left.
    EXPECT_LT(Vector3::Distance(OwnPosition(), last), 0.5F);
}

TEST_F(TownStage, TheDoorLeadsHomeAndThePlayerComesOutOfItAgain) {
    // Puts a small table in place of the home stage's module: package.loaded is what require looks
    // at first. Leave only has to be callable, so print will do.
    RunLua("package.loaded['Stages.Home'] = { Enter = function() Scenes.Show('Demo_Meadow') end, Leave = print }");
    ASSERT_TRUE(WaitForControls());
    TapAt(PositionOf("Other_Door") + Vector3(0, 3.2F, 0));
    RunLuaRoutine("Yield(function() return Stages.Current == 'Home' end) Stages.Wait()");
    EXPECT_THAT(GameObject::FindObjectsOfType<OrvoActorCtrl>(), testing::IsEmpty());

    RunLuaRoutine("Stages.Go('Town') Stages.Wait()");
    // Coming from home, the player starts at the door and has walked to PF_Born by the time the
    // controls are up.
    EXPECT_LT(Vector3::Distance(OwnPosition(), PositionOf("Other_Born0")), 0.5F);
    ASSERT_TRUE(WaitForControls());
    EXPECT_LT(Vector3::Distance(OwnPosition(), PositionOf("PF_Born")), 0.5F);
    Capture("TownFromHome");
}

TEST_F(TownStage, TapsOnTheJoystickPassWithinItsAreaUnlessAPanelCoversTheCorner) {
    ASSERT_TRUE(WaitForControls());
    const Vector2 stick = CenterOf(*GameObject::Find("Joystick"));
    const Vector3 start = OwnPosition();
    // Sets how much of the width lets taps through the joystick, then returns how far a tap on it
    // moved the player. The narrow area is tried first and must not move it, so start still holds
    // for the second call.
    const auto tapStick = [&](float shareOfWidth) {
        Town().SetJoyStickUIPenetrateArea(shareOfWidth, 0.8F);
        RunFor(0.25);
        Click(stick);
        RunFor(1.5);
        return Vector3::Distance(OwnPosition(), start);
    };
    EXPECT_LT(tapStick(0.05F), 0.1F);
    EXPECT_GT(tapStick(0.4F), 1);

    // A panel that covers the corner stops such taps, unless its canvas is one to see through.
    RectTransform& cover = RectTransform::Create("Cover", UIManager::UICanvasObj()->transform());
    // Anchors, pivot and position of zero put the panel in the lower left corner, where it covers
    // 30 by 30 units.
    cover.SetAnchors(Vector2::Zero(), Vector2::Zero());
    cover.SetPivot(Vector2::Zero());
    cover.SetAnchoredPosition(Vector2::Zero());
    cover.SetSizeDelta({30, 30});
    cover.gameObject().AddComponent<Image>();
    EXPECT_TRUE(Town().OwnPlayerGoto(OwnPosition() + Vector3(0, 0, 2)));
    RunFor(1.5);
    // The player has walked on since start was taken, so distances are measured from a new place.
    const Vector3 before = OwnPosition();
    const auto walkedAfterTap = [&] {
        RunFor(0.25);
        Click(stick);
        RunFor(1.5);
        return Vector3::Distance(OwnPosition(), before);
    };
    EXPECT_LT(walkedAfterTap(), 0.1F);
    // Taps pass again once the canvas is on this list, though the panel still covers the corner.
    Town().AddExcludeOnUIModuleList("UICanvas");
    EXPECT_GT(walkedAfterTap(), 1);
}

}  // namespace
