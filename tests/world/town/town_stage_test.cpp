#include "world/town/town_test.h"

using namespace engine;

namespace {

class TownStage : public TownClientTest {
protected:
    TownStage() { RunLuaRoutine("Stages.Begin() Stages.Wait()"); }

    bool WaitForControls() {
        const bool areUp = RunUntil([] { return static_cast<bool>(GameObject::Find("Joystick")); });
        RunFor(1);
        return areUp;
    }
};

TEST_F(TownStage, CanBePlayedByTapsAndTheJoystickAndVisitedAgain) {
    RunFor(0.5);
    Capture("TownFlight");
    RunFor(4);
    Capture("TownDoor");
    ASSERT_TRUE(WaitForControls());
    TapAt(PositionOf("Npc_1") + Vector3::Up());
    RunFor(1);
    EXPECT_TRUE(GameObject::Find("Npc_1_doll_BubbleWord"));
    Capture("Town");

    const Vector3 goal(0, 0, -3);
    TapAt(goal);
    RunFor(0.4);
    Capture("TownWalk");
    RunFor(1.5);
    EXPECT_LT(Vector3::Distance(OwnPosition(), goal), 0.5F);

    const Vector2 stick = CenterOf(*GameObject::Find("Joystick"));
    Press(stick);
    MoveTo(stick + Vector2(60, 20), 60);
    Release();
    RunFor(0.5);
    const Vector3 last = OwnPosition();
    EXPECT_GT(last.x, goal.x + 3);

    RunLuaRoutine("Stages.End() Stages.Wait() Stages.Begin() Stages.Wait()");
    ASSERT_TRUE(WaitForControls());
    EXPECT_LT(Vector3::Distance(OwnPosition(), last), 0.5F);
    Capture("TownAgain");
}

}  // namespace
