/*
 * Checks how taps, drags and standing on a point reach Lua, which gathers them as a text of
 * reports. TakeReports hands over that text and empties it, so tests also call it to drop what the
 * setup has reported. A tap reports each thing it hits, nearest first, and then "end". A second
 * fixture takes the camera component away and checks that taps still work.
 */
#include "platform/physics/colliders/box_collider.h"
#include "world/town/town_test.h"

using namespace engine;
using testing::MatchesRegex, testing::StartsWith;

namespace {

constexpr Vector3 kChest = {0, 1, 0};

class TownInput : public TownTest {
protected:
    TownInput() { Arrive({10, 0, -8}); }

    // Drags 120 upwards from a height of 200. The pause beforehand keeps the drag clear of the
    // debounce that a touch just before it would leave.
    void DragUpFrom(float shareOfWidth) {
        const Vector2 start(shareOfWidth * static_cast<float>(Screen::GetWidth()), 200);
        RunFor(0.25);
        Drag(start, start + Vector2(0, 120));
    }
};

TEST_F(TownInput, ATapReportsWhatIsUnderItNearestFirst) {
    Town().CreateNPC("Sage", 100, 3, "", 190);
    Town().CreateOtherPlayer("Ranger", 100, 20, "Other", {6, 0, -8}, false, false, 190);
    RunFor(0.5);
    // Drops the reports that the new characters made when they were loaded.
    TakeReports();

    // The ground is two colliders, and the areas are tagged to let taps through.
    const std::pair<Vector3, std::string> cases[] = {
        {{9, 0, -10}, ""},
        {OwnPosition() + kChest, "hit 4 -2, "},
        {Vector3(6, 0, -8) + kChest, "hit 6 20, "},
        {PositionOf("Npc_3") + kChest, "hit 0 3, "},
        {PositionOf("PF_Arena"), "hit 2 4, "},
    };
    for (const auto& [position, nearest] : cases) {
        TapAt(position);
        // The ground may be hit once or twice behind the nearest thing, depending on whether both
        // of its colliders lie under the tap.
        EXPECT_THAT(TakeReports(), MatchesRegex(nearest + "(hit 1 -3, )+end"));
    }
    // The last case tapped PF_Arena, which was reported as "hit 2 4", and its id stays behind.
    EXPECT_EQ(Town().Now_ClickId, 4);
}

TEST_F(TownInput, TapsAreDroppedWithinTheDebounceAndWhileRefused) {
    TapAt({9, 0, -10});
    EXPECT_NE(TakeReports(), "");
    // This click follows the tap with no pause, so it falls within the debounce.
    Click({600, 100});
    EXPECT_EQ(TakeReports(), "");

    Town().SetOwnPlayerCanClick(false);
    TapAt({9, 0, -10});
    EXPECT_EQ(TakeReports(), "");
}

TEST_F(TownInput, ADragOnTheRightZoomsOnceAllowedAndIsNoTap) {
    const float zoom = HeadLookCamera::Patch_DistancePect;
    RunLua("town:SetPanLeftCallbackFunc(function(start) dragStart = start end)");
    DragUpFrom(0.6F);
    RunLua("check(dragStart.y, 200) town:SetCanChangeCameraDistance(true)");
    DragUpFrom(0.3F);
    // Covers both drags so far: the one on the right came before zooming was allowed, and the one
    // on the left came after but started at 0.3 of the width.
    EXPECT_EQ(HeadLookCamera::Patch_DistancePect, zoom);

    DragUpFrom(0.6F);
    EXPECT_LT(HeadLookCamera::Patch_DistancePect, zoom - 5);
    EXPECT_EQ(TakeReports(), "");
}

TEST_F(TownInput, APointReportsItsDelayedActionAndTakesTheCameraOnArrival) {
    Arrive({-6, 0, -2});
    TapAt(PositionOf("PF_Statue") + Vector3(-0.9F, 2, 2));
    EXPECT_THAT(TakeReports(), StartsWith("hit 2 7"));
    // GetSceneObj returns whether it found the object and then the object itself, so select(2,
    // ...) picks the latter.
    RunLua("town:OwnPlayerGotoObj(select(2, town:GetSceneObj(town.Now_ClickId)))");
    RunFor(5);
    EXPECT_EQ(TakeReports(), "due PF_Statue, arrived PF_Statue");
    EXPECT_NEAR(Town().GetHeadLookCameraYawAngle(), -40, 1);
    EXPECT_FALSE(Single<CharacterHooks>().isFishingSpotClicked());

    // The camera was turned on arrival, so it is given back before the next point is looked for on
    // the screen.
    Town().ResetCameraTarget();
    RunFor(2);
    TapAt(PositionOf("PF_Fish") + Vector3(-2, 0, 0));
    EXPECT_TRUE(Single<CharacterHooks>().isFishingSpotClicked());
}

// The town gives pets no collider; a scene that wants them tapped adds one.
TEST_F(TownInput, PetsAreToldApartByTheirOwner) {
    Town().CreateOtherPlayer("Ranger", 100, 20, "Other", {4, 0, -12}, false, false, 190);
    Town().CreatePet("Ember", 60, 20, {4, 0, -12}, false);
    RunFor(1);
    TakeReports();
    // The colliders go on the pets of owners 7 and 20, the own player and the other one.
    for (const int owner : {7, 20}) Town().GetPetObj(owner)->AddComponent<BoxCollider>()->SetSize({1, 1, 1});

    const Vector3 petChest = {0, 0.4F, 0};
    // Both reports carry the owner's id; the number before it differs between the own pet and
    // another's.
    const std::pair<Vector3, std::string> cases[] = {
        {Town().GetOwnPetPos().second + petChest, "hit 5 7, "},
        {Town().GetPetPos(20).second + petChest, "hit 7 20, "},
    };
    for (const auto& [position, nearest] : cases) {
        TapAt(position);
        // Other things may lie behind the pet, so only the nearest hit is fixed.
        EXPECT_THAT(TakeReports(), MatchesRegex(nearest + ".*end"));
    }
}

TEST_F(TownInput, StandingOnAPointIsReportedEveryFrameAndAreasAreNot) {
    WalkTo(PositionOf("PF_Arena") + Vector3(-0.5F, 0, 0));
    RunFor(0.5);
    // The count is missing until the first report, hence the 0.
    const int arena = RunLua("return stays.PF_Arena or 0").AsInt();
    EXPECT_GT(arena, 10);
    RunLua("check(stays.AF_Arena, nil) check(entered, 'PF_Arena')");

    WalkTo({10, 0, -8});
    // The count is taken after the walk away and must not grow during the next half second.
    const int afterLeaving = RunLua("return stays.PF_Arena").AsInt();
    RunFor(0.5);
    EXPECT_EQ(RunLua("return stays.PF_Arena").AsInt(), afterLeaving);
}

// A town authored without its camera keeps reporting taps; the own player is made but not taken on.
class TownWithoutCamera : public TownTest {};

TEST_F(TownWithoutCamera, ReportsTapsAndLeavesTheCameraAlone) {
    Destroy(Town().GetComponent<HeadLookCamera>());
    // Lets a frame pass so that the component is gone before the player is made.
    Step();
    Town().CreateOwnPlayer("Hero", 100, 7, "Seven", {10, 0, -8}, false, true, 190);
    RunFor(0.5);
    EXPECT_EQ(log.TakeErrors("!!!Can't find HeadLookCamera!!!"), 1);
    EXPECT_FALSE(Town().GetOwnPlayerPos().first);
    EXPECT_EQ(TakeReports(), "loaded 1 7");

    // Each of these calls concerns the camera and must do nothing when there is none; the yaw then
    // reads 0.
    RunLua("town:SetCanChangeCameraDistance(true) town:ResetCameraTarget() town:CameraAniState(true)");
    EXPECT_EQ(Town().GetHeadLookCameraYawAngle(), 0);
    RunFor(0.25);
    const Vector2 start(0.6F * static_cast<float>(Screen::GetWidth()), 200);
    Drag(start, start + Vector2(0, 120));
    TapAt({9, 0, -10});
    EXPECT_THAT(TakeReports(), MatchesRegex("(hit 1 -3, )+end"));
}

}  // namespace
