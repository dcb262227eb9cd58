/*
 * Checks how the home stage turns taps and Lua calls into walks, arrival callbacks and hidden
 * furniture. The fixture enters the stage and puts its scene control in the Lua global home. Walks
 * and loads take time, so the tests let frames run, or wait for a message or callback, before they
 * judge the result.
 */
#include "world/characters/dolls/doll_control.h"
#include "world/places/place_test.h"

using namespace engine;

namespace {

class HomeTest : public PlaceTest {
protected:
    HomeTest() {
        Enter("Home");
        RunLua("home = OrvoFramework.LuaHelper.GetHomeSceneControl()");
    }

    // Looks the model up anew at each call, so it gives the current one after a replacement. The
    // doll must exist, because the results are dereferenced at once.
    static Ref<GameObject> Model() {
        return GameObject::Find("OwnPlayer_doll")->GetComponent<DollControl>()->GetModelObj();
    }
};

TEST_F(HomeTest, TapsWalkToTheFloorAndToTheNearestFurniture) {
    TapAt({-2, 0, -3});
    RunFor(2);
    EXPECT_LT(Vector3::Distance(PlaceOf("OwnPlayer_doll"), {-2, 0, -3}), 0.4F);
    SavePicture("Home");

    TapAt(PlaceOf("Table") + Vector3(0, 0.5F, 0));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(GameObject::Find("Message")); }));
    // The message marks the arrival. The doll is expected at the table's Spot child, not at the
    // table's own position.
    EXPECT_LT(Vector3::Distance(PlaceOf("OwnPlayer_doll"), PlaceOf("Table/Spot")), 0.4F);

    AddTwoBoxes();
    Tap(ScreenAt(0.5F, 0.5F));
    RunLua("check(home.ClickObjParam, 'Near')");
}

TEST_F(HomeTest, ArrivalGivesTheTableAndTheObject) {
    // The target is still nil right after PlayerGoto, so the callback belongs to the arrival and
    // not to the call. The listener table comes back as the first argument.
    RunLuaRoutine(R"(
        local listener, spot = {}, GameObject.Find("Hearth/Spot")
        home:SetClickObjCallbackLuaFunc(listener, function(self, target) self.target = target end)
        home:PlayerGoto(spot)
        check(listener.target, nil)
        Yield(function() return listener.target end)
        assert(listener.target == spot))");
}

TEST_F(HomeTest, HidingSwitchesTheFurnitureAndOnRequestThePlayer) {
    const Vector3 table = PlaceOf("Table") + Vector3(0, 0.5F, 0);
    // The first argument is the new state, the second says whether the player follows it: false,
    // false hides the table and leaves the model active.
    RunLua("home.GetClickObjFun = nil home:SetCanHideObjShowState(false, false)");
    TapAt(table);
    RunLua("check(home.ClickObjParam, 'Floor')");
    EXPECT_TRUE(Model()->IsActiveInHierarchy());
    EXPECT_FALSE(GameObject::Find("Table_Label"));

    RunLua("home:SetCanHideObjShowState(false, true)");
    EXPECT_FALSE(Model()->IsActiveInHierarchy());

    RunLua("home:SetCanHideObjShowState(true, true)");
    TapAt(table);
    RunLua("check(home.ClickObjParam, 'Table')");
    EXPECT_TRUE(Model()->IsActiveInHierarchy());
    EXPECT_TRUE(GameObject::Find("Table_Label"));
}

TEST_F(HomeTest, ANewPlayerReplacesOneThatIsStillLoading) {
    // No frame passes between the two calls, so the second comes while the first model is still
    // loading.
    RunLua(R"(
        home:CreateHomePlayer("Sage", 100, 1, "", Vector3.zero)
        home:CreateHomePlayer("Ranger", 100, 1, "", Vector3.zero))");
    RunFor(1);
    EXPECT_EQ(GameObject::Find("Home/Hero")->transform().GetChildCount(), 1);
    EXPECT_THAT(Model()->GetName(), testing::StartsWith("Ranger"));
    EXPECT_EQ(Model()->GetLayer(), Layers::NameToLayer("ShadowCaster"));

    // The calls after ReleaseObj run with no player left and must cope with that.
    RunLua("home:ReleaseObj() home:PlayerGoto(home.gameObject) home:SetStopDistance(1) home:ResetModelShadowCaster()");
    Step();
    EXPECT_FALSE(GameObject::Find("OwnPlayer_doll"));
}

}  // namespace
