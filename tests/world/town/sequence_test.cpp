/*
 * Checks the timed sequences in which the player enters the town and goes home: the order of
 * camera animations, when the player appears, and when taps, joystick and pet come back. The
 * fixture places the player and its pet by hand, and a Lua function reports "done" when a sequence
 * ends. The tests let time pass in small pieces and look just before and just after each change.
 */
#include "world/town/town_test.h"

using namespace engine;
using testing::EndsWith;

namespace {

// Both of the camera's animations take 3 s.
class TownSequences : public TownTest {
protected:
    TownSequences() {
        Town().CreateOwnPlayer("Hero", 100, 7, "Seven", PositionOf("Other_BornPet"), false, true, 190);
        Town().CreatePet("Ember", 60, 7, PositionOf("Other_BornPet"), true);
        RunFor(0.5);
        // Drops the reports of loading, so that later ones come from the sequences alone.
        TakeReports();
        RunLua("function done() report('done') end");
    }

    static Ref<PlayerMoveController> MoverOf(const Ref<GameObject>& doll) {
        return doll->GetComponent<PlayerMoveController>();
    }
    static bool HasJoystick() { return MoverOf(Town().OwnPlayerObj())->IsJoyStickMode; }
    static bool PetFollows() { return static_cast<bool>(MoverOf(Town().OwnPetObj())->PetTarget); }
    static bool IsPlayerShown() { return Town().GetOwnPlayerObj()->IsActiveSelf(); }
    static bool IsAt(const std::string& point) { return Vector3::Distance(OwnPosition(), PositionOf(point)) < 0.4F; }
    static std::string CameraState() { return Camera::Main()->GetComponent<Animator>()->GetCurrentStateInfo().name; }
};

TEST_F(TownSequences, TheFirstVisitFliesInAndThenWalksOutOfTheHome) {
    const Vector3 cameraStart = Camera::Main()->transform().GetPosition();
    RunLua("town:EnterTownWithFirstEnterTownAni(done)");
    RunFor(2);
    EXPECT_EQ(CameraState(), "Camera_02");
    EXPECT_GT(Vector3::Distance(Camera::Main()->transform().GetPosition(), cameraStart), 10);

    // Two of the first animation's 3 s are over, so the second one must begin within 1.2 s.
    ASSERT_TRUE(RunUntil([] { return CameraState() == "Camera_03"; }, 1.2));
    // The player appears about 1 s into the second animation: not after 0.9 s, but after 1.05 s,
    // at the door and with taps allowed.
    RunFor(0.9);
    EXPECT_FALSE(IsPlayerShown() || Town().CanClick);
    RunFor(0.15);
    EXPECT_TRUE(IsPlayerShown() && Town().CanClick && IsAt("Other_Born0"));

    // The walk has ended, but the joystick comes back a little later and the pet follows last.
    RunFor(2.35);
    EXPECT_TRUE(IsAt("PF_Born"));
    EXPECT_FALSE(HasJoystick() || PetFollows());
    RunFor(0.2);
    EXPECT_TRUE(HasJoystick());
    EXPECT_TRUE(RunUntil(PetFollows, 0.8));
    // The long wait would reveal a second "done".
    RunFor(4);
    EXPECT_EQ(TakeReports(), "done");
}

TEST_F(TownSequences, GoingHomeWalksToTheDoorAndHidesThePlayer) {
    RunLua("town:EnterTownWithNoAni() town:TryPlayGoHome(2.5, done)");
    EXPECT_TRUE(IsAt("PF_Born"));
    // The walk is given 2.5 s: after 2.4 s the player still stands at the door, after 2.6 s it is
    // hidden.
    RunFor(2.4);
    EXPECT_TRUE(IsAt("Other_Born0") && IsPlayerShown());
    RunFor(0.2);
    EXPECT_FALSE(IsPlayerShown() || Town().CanClick || PetFollows());
    EXPECT_EQ(TakeReports(), "done");
}

TEST_F(TownSequences, ReleaseInTheMiddleLeavesTapsAndArrivalsWorking) {
    RunLua("town:EnterTownWithLeaveHomeAni(done)");
    RunFor(1.5);
    // Going home starts while leaving home is still under way, so the release breaks off both.
    Town().TryPlayGoHome(2, {});
    Town().Release();

    Arrive({-4, 0, -6});
    TapAt({-2, 0, -7});
    RunLua("town:OwnPlayerGotoObj(select(2, town:GetSceneObj(1)))");
    RunFor(3);
    // Only the end is compared, because the arrival adds reports of its own.
    EXPECT_THAT(TakeReports(), EndsWith("end, arrived PF_Born"));
}

}  // namespace
