/*
 * Exercises the island stage through taps, drags and Lua scripts: opening chests, walking dolls
 * along paths, bounding the camera and pointing at targets off the screen. The fixture enters the
 * stage and sets two Lua globals, Isle for the class and isle for its instance. Scripts of one
 * test share such globals, so a later one can read what an earlier one stored. The last test uses
 * PlaceTest directly, because it has to set the zoom before the island is entered.
 */
#include "world/cameras/follow/head_look_camera.h"
#include "world/places/place_test.h"
#include "world/scenes/places/isle_of_conquest_scene_control.h"

using namespace engine;

namespace {

class IslandTest : public PlaceTest {
protected:
    IslandTest() {
        Enter("Island");
        RunLua("Isle = IsleOfConquestSceneControl isle = Isle.Instance");
    }

    /// The pointers that the panel's pool has out, one for each chest off the screen.
    static int ShownPointers() {
        int shown = 0;
        // Pointers that are switched off stay out of the count even while they are children of the
        // panel. Each match adds 1, since the condition is a bool.
        for (const Ref<Transform>& child : GameObject::Find("UI_Place_Panel")->transform().GetChildren())
            shown += child->gameObject().IsActiveSelf() && child->gameObject().GetName().starts_with("Pointer");
        return shown;
    }

    /// The doll "5", at the origin.
    void AddWalker() {
        // The model comes through a callback, so the routine waits until it is there. The name
        // model is not local, which is how later scripts of the same test reach the doll.
        RunLuaRoutine(R"(
            isle:CreatePlayer("5", "Ranger", 1, function(loaded) model = loaded end)
            Yield(function() return model end))");
    }
};

TEST_F(IslandTest, ATapOpensAChestAndThePointerShowsTheNext) {
    TapAt(PlaceOf("6_2") + Vector3(0, 0, -0.7F));
    ASSERT_TRUE(RunUntil([] { return !GameObject::Find("6_2/Chest"); }));
    EXPECT_LT(Vector3::Distance(PlaceOf("1_doll"), PlaceOf("6_2")), 0.01F);
    RunFor(0.5);
    SavePicture("Island");

    // The drag of 800 pixels to the left moves the view far enough that at least one chest leaves
    // the screen.
    Drag({1100, 300}, {300, 450}, 20);
    RunFor(0.5);
    SavePicture("IslandPointer");
    EXPECT_GT(ShownPointers(), 0);
}

TEST_F(IslandTest, ADollWalksItsPathAtEightUnitsASecond) {
    AddWalker();
    // The path is read as triples of x, y and z, and the lone 99 completes none, so the walk ends
    // at (8, 0, 4). At 8 units a second its two legs take 1 + 0.5 = 1.5 s. After half a second the
    // doll is near x 4 and faces along x, a yaw of 90.
    RunLuaRoutine(R"(
        local start, seconds = Time.time, nil
        isle:MovePlayer("5", {8, 0, 0,  8, 0, 4,  99}, function() seconds = Time.time - start end)
        WaitForSeconds(0.5)
        assert(math.abs(model.transform.position.x - 4) < 0.3)
        check(model.transform.eulerAngles.y, 90)
        Yield(function() return seconds end)
        assert(math.abs(seconds - 1.5) < 0.06, seconds)
        check(model.transform.position.z, 4))");
}

TEST_F(IslandTest, AWalkThatIsReplacedStoppedOrClearedNeverFinishes) {
    AddWalker();
    // Each walk adds its name only when it finishes. The second needs 0.25 s for its 2 units and
    // is done within the half second, while the stopped one has covered about 2 of its 8 units
    // when StopMove comes. After Clear a walk reports its end at once, as the check follows it
    // without a wait.
    RunLuaRoutine(R"(
        local finished = {}
        local function walk(name, x) isle:MovePlayer("5", {x, 0, 0}, function() table.insert(finished, name) end) end
        walk("replaced", -2)
        walk("second", 2)
        WaitForSeconds(0.5)
        walk("stopped", 10)
        WaitForSeconds(0.25)
        isle:StopMove("5")
        local stop = model.transform.position.x
        WaitForSeconds(1)
        check(model.transform.position.x, stop)

        walk("cleared", 0)
        isle.UpdateFun = nil
        isle:Clear()
        WaitForSeconds(1)
        walk("without a doll", 0)
        isle:PlayPlayerAnime(5, AnimType.WAVE)
        check(table.concat(finished, ", "), "second, without a doll"))");
    EXPECT_EQ(log.TakeErrors("找不到PlayerDoll：5"), 1);
    EXPECT_TRUE(log.Has("Can't find player Doll for id=5"));
}

TEST_F(IslandTest, AModelThatArrivesDuringTheWalkJoinsIt) {
    // MovePlayer follows CreatePlayer with no wait between them, so the walk starts before the
    // model is there. Its 8 units take about a second, and by the end the model must have caught
    // up with it.
    RunLuaRoutine(R"(
        local model, isThere
        isle:CreatePlayer("6", "Sage", 1, function(loaded) model = loaded end)
        isle:MovePlayer("6", {8, 0, 0}, function() isThere = true end)
        Yield(function() return isThere end)
        check(model.transform.position.x, 8))");
}

TEST_F(IslandTest, DragsStayWithinTheBoundsAndHandlersAddUp) {
    // After two registrations and one clear, the tap at the end is heard as "old nil" alone, so
    // the clear takes away just the newer handler. The nil is the tile, as that tap hits none.
    RunLua(R"(
        heard = {}
        local function hear(word) return function(tile) table.insert(heard, word .. tostring(tile)) end end
        Isle.Lua_RegisterGestureEventHandlers(hear("old "), nil, nil)
        Isle.Lua_RegisterGestureEventHandlers(hear("new "), nil, nil)
        Isle.Lua_ClearGestureEventHandlers()
        Isle.Lua_RegisterGestureEventHandlers(nil, function(x) moved = (moved or 0) + x end, function(x) lift = x end)
        Isle.Lua_InitSceneBound({20, 30, 0, 0, 7}))");
    for (int drag = 0; drag < 4; ++drag) Drag({1000, 300}, {400, 500}, 40);
    RunFor(1);
    EXPECT_NEAR(Camera::Main()->transform().GetPosition().x, 20, 0.3F);
    // The sum of the reported steps must match the way the camera really went, from the player's x
    // to the bound at 20, so movement cut off by the bound must not be reported.
    EXPECT_NEAR(Eval("moved").AsNumber(), 20 - PlaceOf("1_doll").x, 0.3F);

    Tap(ScreenAt(0.5F, 0.2F));
    // The value 400 is the x where the last drag ended, and the later tap leaves it alone.
    RunLua("check(lift, 400) check(table.concat(heard), 'old nil')");
}

TEST_F(IslandTest, ThePointerSitsOnTheEdgeTowardsTheTarget) {
    struct Case {
        Vector3 inCameraAxes;
        Vector2 side;
    };
    RunLua("isle.UpdateFun = nil");
    const Ref<IsleOfConquestSceneControl> isle = IsleOfConquestSceneControl::Instance;
    const Ref<GameObject> target = Make("{}");
    const Ref<Transform> pointer = GameObject::Find("UI_Place_Panel")->transform().Find("Pointer");

    // The last would be on the screen, and above its middle, if depth did not count.
    for (const Case& test : {Case{{50, 0, 10}, {1, 0}}, Case{{0, 50, 10}, {0, 1}}, Case{{-50, 0, -10}, {-1, 0}},
                             Case{{0, -1, -10}, {0, -1}}}) {
        // TransformPoint makes a world position from one in the camera's axes, so the cases hold
        // however the camera stands. A negative z lies behind it.
        target->transform().SetPosition(Camera::Main()->transform().TransformPoint(test.inCameraAxes));
        EXPECT_FALSE(isle->IsInFrustum(target->transform()));
        isle->SetPointerRot(target->transform(), *pointer);
        // The side scales to a place on the edge, so {-1, 0} expects (-612, 0).
        const Vector2 edge(test.side.x * 612, test.side.y * 265);
        EXPECT_LT(Vector2::Distance(pointer->GetLocalPosition().XY(), edge), 2);
        // The child's own down direction is the one that must point at the target; for {1, 0} that
        // takes a quarter turn.
        EXPECT_LT(Vector2::Distance(pointer->GetChild(0).TransformDirection({0, -1, 0}).XY(), test.side), 0.01F);
    }
    EXPECT_TRUE(isle->IsInFrustum(GameObject::Find("1_doll")->transform()));
}

TEST_F(IslandTest, AnAnimationStopsTheDeathOnlyWhenAsked) {
    AddWalker();
    // HURT runs beside DIE until the third argument is true. The doll was created under the string
    // "5", and the number 5 finds it too.
    RunLua(R"(
        local actor = model:GetComponent(typeof(OrvoActorCtrl))
        isle:PlayPlayerAnime(5, AnimType.DIE)
        isle:PlayPlayerAnime(5, AnimType.HURT)
        assert(actor:IsPlayingAnim(AnimType.DIE) and actor:IsPlayingAnim(AnimType.HURT))
        isle:PlayPlayerAnime(5, AnimType.HURT, true)
        assert(not actor:IsPlayingAnim(AnimType.DIE) and actor:IsPlayingAnim(AnimType.HURT))
        isle:PlayPlayerAnime(99, AnimType.DIE))");
    EXPECT_TRUE(log.Has("Can't find player Doll for id=99"));
}

TEST_F(PlaceTest, TheIslandSetsTheZoomAsideAndGivesItBack) {
    // The island starts from no zoom, and its camera eases out to its closest.
    HeadLookCamera::Patch_DistancePect = 90;
    Enter("Island");
    EXPECT_LT(HeadLookCamera::Patch_DistancePect, 70);
    Destroy(IsleOfConquestSceneControl::Instance->gameObject());
    Step();
    // The reading below 70 shows that the stage had replaced the value, so 90 here means it was
    // put back when the control was destroyed.
    EXPECT_EQ(HeadLookCamera::Patch_DistancePect, 90);
}

}  // namespace
