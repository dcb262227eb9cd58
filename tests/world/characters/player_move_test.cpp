/*
 * Moves a player's doll across the yard by order and by joystick, and checks where it ends, what
 * it plays and what it reports. The start and stop callbacks append to `reports`, so a test
 * compares the whole history and notices a repeated report. GotoTarget answers at once whether a
 * walk begins, while the walk itself needs frames and is over when IsWalkingAniPlay turns false.
 * Further tests cover areas passed on the way, the walking timeline and the words over the head.
 */
#include "platform/input/input.h"
#include "world/characters/character_test.h"
#include "world/characters/movement/player_move_controller.h"
#include "world/scenes/bubbles/bubble_info.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class PlayerMoveTest : public CharacterTest {
protected:
    // The callbacks are set here and not while `player` is built, because `reports` is declared
    // after it and does not exist yet at that point.
    PlayerMoveTest() {
        player->SetIsOwePlayer(true, false, true);
        player->SetStopDistance(0.1F);
        player->isPlayMoveCMT = false;
        player->StartMoveFunc = [this](auto&&...) { reports.push_back("start"); };
        player->StopMoveFunc = [this](auto&&...) { reports.push_back("stop"); };
    }

    Ref<PlayerMoveController> AddMover(const std::string& model, Vector3 position) {
        const auto mover = AddDoll(model, position)->gameObject().AddComponent<PlayerMoveController>();
        mover->Init();
        return mover;
    }

    // False has two meanings, told apart by `inStopRange`: true when the doll is already near
    // enough, false when the goal cannot be reached.
    bool Goto(Vector3 goal) { return player->GotoTarget(goal, true, inStopRange); }

    void WalkTo(Vector3 goal) {
        ASSERT_TRUE(Goto(goal));
        // The walk needs a frame to begin; without it the wait below could end before the doll has
        // moved.
        Step();
        ASSERT_TRUE(RunUntil([&] { return !player->IsWalkingAniPlay(); }));
    }

    // Drops the height, so that places are compared on the ground alone.
    static Vector3 PlaceOf(const Ref<Component>& mover) { return mover->transform().GetPosition().WithY(0); }

    const Ref<PlayerMoveController> player = AddMover("Hero", {});
    std::vector<std::string> reports;
    bool inStopRange = false;
};

TEST_F(PlayerMoveTest, ADollWalksRoundTheWallAndItsPetFollows) {
    const auto pet = AddMover("Sprout", {1, 0, -1});
    pet->SetStopDistance(1.5F);
    pet->PetTarget = player->transform();
    const Ref<OrvoActorCtrl> actor = player->PlayerDoll()->GetActorCtrl();

    // The straight way to z = 11 leads through the wall, so the path has to bend round one of its
    // ends.
    ASSERT_TRUE(Goto({0.5F, 0, 11}));
    RunFor(0.5);
    EXPECT_TRUE(actor->IsPlayingAnim(AnimType::WALK));
    EXPECT_THAT(PlaceOf(actor), IsWithin(PlaceOf(player), 0.001F));
    ASSERT_TRUE(RunUntil([&] {
        // The box is given by centre and full size: x from -4 to 4 and z from 5 to 7, the wall's
        // outline. It is tested in each frame of the walk.
        EXPECT_FALSE(Bounds({0, 0, 6}, {8, 2, 2}).Contains(PlaceOf(player)));
        return !player->IsWalkingAniPlay();
    }));
    // The pet arrives later than the player; it may stop up to its 1.5 units away, with a little
    // slack in the check.
    RunFor(3);
    EXPECT_THAT(reports, ElementsAre("start", "stop"));
    EXPECT_THAT(PlaceOf(player), IsWithin(Vector3(0.5F, 0, 11), 0.2F));
    EXPECT_THAT(PlaceOf(pet), IsWithin(PlaceOf(player), 1.6F));
    EXPECT_FALSE(actor->IsPlayingAnim(AnimType::WALK));

    // The first goal is about 0.3 from where the doll stands and counts as in range. The second,
    // at z = 40, lies outside the yard, which ends at 20. Together the two refused orders add one
    // "stop" and no "start".
    EXPECT_FALSE(Goto({0.8F, 0, 11}));
    EXPECT_TRUE(inStopRange);
    EXPECT_FALSE(Goto({0, 0, 40}));
    EXPECT_FALSE(inStopRange);
    EXPECT_THAT(reports, ElementsAre("start", "stop", "stop"));
}

TEST_F(PlayerMoveTest, TheJoystickWaitsForAnOrderThenDrivesWithinTheMesh) {
    RunLua(R"(
        begun = 0
        function EventManager.OnGlobalEvent(name) if name == "OnJoystickModeBegin" then begun = begun + 1 end end)");
    Vector3 listener;
    Single<CharacterHooks>().holdListenerAt = [&](Vector3 position) { listener = position; };
    player->IsJoyStickMode = true;
    ASSERT_TRUE(Goto({0, 0, -3}));
    Step();
    // The stick is pushed while the order is still being carried out. As x stays at 0, the order
    // has priority.
    Input::SetVirtualAxis("Horizontal", 0.5F);
    RunFor(0.5);
    EXPECT_NEAR(PlaceOf(player).x, 0, 0.01);

    RunFor(9);
    EXPECT_EQ(Eval("begun").AsInt(), 1);
    // The ground ends at x = 20, and the doll is held a little inside that edge although the stick
    // is still pushed.
    EXPECT_NEAR(PlaceOf(player).x, 19.3, 0.7);
    EXPECT_NEAR(listener.x, PlaceOf(player).x, 0.1);
    Input::RemoveVirtualAxis("Horizontal");
    Step(2);
    EXPECT_THAT(reports, ElementsAre("start", "stop", "stop"));
    // The hook refers to a local variable of this test, so it must not outlive it.
    Single<CharacterHooks>().holdListenerAt = nullptr;
}

TEST_F(PlayerMoveTest, AnEventAreaReportsEachChangeOfSideOnce) {
    // The area reaches from about x = 3 to x = 9. Turned by 90 degrees it faces along +x, so a
    // doll coming from x = 0 is behind it first and in front of it after x = 6.
    Make(R"({"name": "EventRootNode", "children": [
        {"name": "Stall", "position": [6, 0, 0], "rotation": [0, 90, 0], "SphereCollider": {"radius": 3, "isTrigger": true}}]})");
    std::vector<std::string> areas;
    player->EnterAreaFunc = [&](const Ref<Collider>& area) { areas.push_back("enter " + area->GetName()); };
    player->StayAreaFunc = [&](const Ref<Collider>&, bool inFront) { areas.push_back(inFront ? "front" : "back"); };
    player->ExitAreaFunc = [&](const Ref<Collider>& area) { areas.push_back("exit " + area->GetName()); };
    WalkTo({12, 0, 0.5F});
    EXPECT_THAT(areas, ElementsAre("enter Stall", "back", "front", "exit Stall"));
}

TEST_F(PlayerMoveTest, WalksBegunWhileTheTimelineLoadsShareOneTimeline) {
    int running = 0;
    CharacterHooks& hooks = Single<CharacterHooks>();
    // Counts starts against stops; the component returned stands for the running timeline and is
    // what stopTimeline gets back.
    hooks.playTimeline = [&](const std::string&, GameObject& model) {
        ++running;
        return Ref<Component>(model.transform());
    };
    hooks.stopTimeline = [&](Component&, bool) { --running; };
    player->isPlayMoveCMT = true;
    player->HeroMoveTimeLineName = "BCommon_Box_Gold";  // any template will do

    // Start, stop and start again within one frame, before the template can have arrived, and then
    // a real walk. Each could start a timeline of its own once the load is done; one may run.
    player->StartWalkAni();
    player->StopWalkAni();
    player->StartWalkAni();
    ASSERT_TRUE(Goto({10, 0, 0}));
    RunFor(1);
    EXPECT_EQ(running, 1);
    // Destroying the player in mid-walk has to stop the timeline and give its template back.
    DestroyImmediate(player);
    EXPECT_EQ(running, 0);
    EXPECT_FALSE(PoolOf("BCommon_Box_Gold"));
}

TEST_F(PlayerMoveTest, ALastingWordOutlivesTheTimerOfTheWordBefore) {
    player->SetPlayerHeadWord("Wait", 1, true, false);
    player->SetPlayerHeadWord("Here I stay", 0, true, false);
    // Runs well past the 1 second of "Wait". If its timer were still alive, it would take down the
    // lasting word that replaced it.
    RunFor(2);
    ASSERT_TRUE(player->BubbleHeadWord());
    const Ref<GameObject> word = player->BubbleHeadWord()->GetUIRootObj();
    ASSERT_TRUE(word);
    player->SetPlayerHeadWord("Bye", 1, true, false);
    RunFor(1.1);
    // A timed word still ends a lasting one, and takes both the UI object and the bubble component
    // with it.
    EXPECT_FALSE(word);
    EXPECT_FALSE(player->GetComponent<BubbleInfo>());
}

}  // namespace
