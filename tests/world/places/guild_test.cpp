/*
 * Drives the guild stage with a simulated finger and Lua calls, then judges the outcome from scene
 * objects and from checks inside the scripts. The fixture enters the stage before each test body
 * and leaves its scene control in the Lua global guild, which all scripts here go through. Dolls
 * are looked up by names built from a member's id, such as OtherPlayer_8_doll, so these tests
 * depend on that naming.
 */
#include "platform/base/math/random.h"
#include "platform/ui/text/text.h"
#include "world/characters/movement/player_move_controller.h"
#include "world/places/place_test.h"
#include "world/scenes/bubbles/bubble_info.h"

using namespace engine;

namespace {

class GuildTest : public PlaceTest {
protected:
    GuildTest() {
        // Seeding comes before the stage is entered, so that draws made while it loads repeat from
        // run to run as well.
        Random::Seed(1);
        Enter("Guild");
        RunLua("guild = OrvoFramework.LuaHelper.GetGuildSceneControl()");
    }

    static size_t CountDolls() { return GameObject::Find("Guild/Members")->transform().GetChildren().size(); }
};

TEST_F(GuildTest, MembersWanderToRegisteredPointsAndLeaveNothingBehind) {
    // Id 8 is created twice, so three calls must leave two dolls.
    RunLua(R"(
        guild:RemoveAllPlayer()
        guild:CreateOtherPlayer("Sage", 100, 7, "Still", Vector3.New(0, 0, -9), false, 190, false)
        guild:CreateOtherPlayer("Hero", 100, 8, "Replaced", Vector3.New(0, 0, -9), false, 190, false)
        guild:CreateOtherPlayer("Ranger", 100, 8, "Roamer", Vector3.New(13, 0, -9), true, 190, false)
        guild:SetSceneObjPos(1, guild.transform)
        local found, position = guild:GetSceneObjPos(1)
        assert(found and position.z > 7, "an id keeps its first transform")
        check(guild:GetSceneObjPos(99), false)
        check(guild:OnePlayerGoto(99, position), false)
        local always, point = GameGuildSceneControl.RandomPoint(Vector3.New(500, 0, 0))
        assert(always and point.x == 500))");
    RunFor(0.5);
    EXPECT_EQ(CountDolls(), 2);

    // Both places are read before the wait, so the still doll is held to 0.1 units over the whole
    // time the other needs to get 5 units away.
    const Vector3 still = PlaceOf("OtherPlayer_7_doll");
    const Vector3 start = PlaceOf("OtherPlayer_8_doll");
    EXPECT_TRUE(RunUntil([&] { return Vector3::Distance(PlaceOf("OtherPlayer_8_doll"), start) > 5; }, 20));
    EXPECT_LT(Vector3::Distance(PlaceOf("OtherPlayer_7_doll"), still), 0.1F);

    RunLua("guild:Release()");
    RunFor(0.1);
    EXPECT_EQ(CountDolls(), 0);
    // Looked up on its own because CountDolls sees just the children of Guild/Members.
    EXPECT_FALSE(GameObject::Find("OtherPlayer_8_doll_BubblePlayerName"));
}

TEST_F(GuildTest, ThePlayerGreetsAMemberAndWalksByTapAndByJoystick) {
    // TapAt projects this point first and then waits 0.25 s before the click, so a target must not
    // move far in between.
    TapAt(PlaceOf("OtherPlayer_104_doll") + Vector3::Up());
    RunFor(0.5);
    EXPECT_TRUE(GameObject::Find("OtherPlayer_104_doll_BubbleWord"));
    SavePicture("Guild");

    TapAt({6, 0, -6});
    RunFor(2);
    const Vector3 stop = PlaceOf("OtherPlayer_1_doll");
    EXPECT_GT(stop.x, 2);

    const Vector2 stick = CenterOf(*GameObject::Find("Joystick"));
    Press(stick);
    MoveTo(stick + Vector2(-80, 0), 2);
    RunFor(1);
    // Nothing lifts the finger before this check, so the stick stays pushed to the left for the
    // whole second.
    EXPECT_NEAR(PlaceOf("OtherPlayer_1_doll").x, stop.x - 4.5F, 1);
}

TEST_F(GuildTest, TapsNameTheFarthestObjectAndDragsTheirStart) {
    AddTwoBoxes();
    RunLua(R"(
        taps, drags = {}, {}
        guild.GetClickObjFun = function(name) table.insert(taps, name) end
        guild:SetPanLeftCallbackFunc(function(start) table.insert(drags, start) end))");
    Tap(ScreenAt(0.5F, 0.5F));
    // This click follows the tap without the 0.25 s wait and falls into the debounce, so taps
    // holds Far once and not FarFar.
    Click(ScreenAt(0.5F, 0.5F));
    RunLua("check(table.concat(taps), 'Far') check(guild.ClickObjParam, 'Far') check(#drags, 0)");

    RunFor(0.25);
    Drag({400, 300}, {900, 300}, 4);
    // The fourth report still gives x 400, where the drag began, although the finger has gone on
    // to 900.
    RunLua("check(#drags, 4) check(drags[4].x, 400)");
}

TEST_F(GuildTest, TapsOnTheJoystickPassOnlyWithinTheArea) {
    const Vector2 stick = CenterOf(*GameObject::Find("Joystick"));
    // Puts the box on the ray through the stick's centre, so one tap meets both the joystick and
    // the box.
    const Vector3 behind = Camera::Main()->ScreenPointToRay(stick).GetPoint(3);
    Make(R"({"name": "Behind", "BoxCollider": {}})")->transform().SetPosition(behind);
    RunLua("guild:SetJoyStickUIPenetrateArea(0.05, 0.8)");
    Tap(stick);
    RunLua("check(guild.ClickObjParam, nil) guild:SetJoyStickUIPenetrateArea(0.4, 0.8)");
    Tap(stick);
    RunLua("check(guild.ClickObjParam, 'Behind')");
}

TEST_F(GuildTest, ARenamedMemberKeepsItsOneNameBubble) {
    const auto member = GameObject::Find("OtherPlayer_104_doll")->GetComponent<PlayerMoveController>();
    // Held across the rename, so that the comparison below can tell an updated bubble from a new
    // one.
    const Ref<BubbleInfo> bubble = member->BubblePlayerName();
    ASSERT_TRUE(bubble);
    RunLua("guild:ModifyPlayerNickName(104, 'Renamed') guild:ModifyPlayerNickName(99, 'Nobody')");
    RunFor(0.1);
    EXPECT_EQ(member->BubblePlayerName(), bubble);
    ASSERT_TRUE(bubble->GetTextTitle());
    EXPECT_EQ(bubble->GetTextTitle()->GetText(), "Renamed");
}

}  // namespace
