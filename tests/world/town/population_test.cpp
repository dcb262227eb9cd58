/*
 * Checks how characters enter the town, are replaced, hidden and renamed, and leave it. Tests
 * create them through the town's methods, from Lua or directly, and wait for them to load. They
 * then look at the scene itself: the names of the dolls, the active actors, the sounds and the
 * reports. Each doll's name is built from its role and id, so a list of names shows exactly who is
 * there.
 */
#include "platform/audio/audio_source.h"
#include "platform/ui/text/text.h"
#include "presentation/audio/audio_manager.h"
#include "world/scenes/bubbles/bubble_info.h"
#include "world/town/town_test.h"

using namespace engine;
using testing::IsEmpty, testing::SizeIs, testing::UnorderedElementsAre;

namespace {

class TownPopulation : public TownTest {
protected:
    static bool IsAnySoundPlaying() {
        return std::ranges::any_of(GameObject::FindObjectsOfType<AudioSource>(),
                                   [](const Ref<AudioSource>& source) { return source->IsPlaying(); });
    }

    static Ref<DollControl> Doll(const std::string& name) {
        return GameObject::Find(name)->GetComponent<DollControl>();
    }
};

TEST_F(TownPopulation, FillsEmptiesAndFillsAgain) {
    // Kept as text because it is run three times, before and after a release.
    const char* fill = R"(
        local _, start = town:GetSceneObjPos(1)
        town:CreateOwnPlayer("Hero", 100, 7, "Seven", start, false, true, 190)
        town:CreatePet("Ember", 100, 7, start, true)
        town:CreateOtherPlayer("Ranger", 100, 20, "Robot", Vector3.New(1, 0, -12), false, true, 190)
        town:CreateNPC("Sage", 100, 3, "Three", 190)
        town:CreateGroundEffect(start))";
    RunLua(fill);
    RunFor(3);
    // The characters may finish loading in any order, so the reports are sorted before they are
    // compared.
    RunLua("table.sort(reports)");
    EXPECT_EQ(TakeReports(), "loaded 1 7, loaded 2 20, loaded 3 7, loaded 4 3");
    EXPECT_THAT(DollNames(), UnorderedElementsAre("OwnPlayer_doll", "Pet_7_doll", "OtherPlayer_20_doll", "Npc_3_doll"));
    // The robot was made at z -12, so it has moved at least 2 by itself.
    EXPECT_GT(Town().GetOnePlayerPos(20).second.z, -10) << "the robot strolls to a point of the town";
    EXPECT_TRUE(IsAnySoundPlaying());
    EXPECT_FALSE(AudioManager::CameraModuleMode);
    EXPECT_TRUE(GameObject::Find("Ripples"));

    RunLua("town:Release()");
    RunFor(0.5);
    EXPECT_THAT(DollNames(), IsEmpty());
    EXPECT_THAT(GameObject::FindObjectsOfType<OrvoActorCtrl>(), IsEmpty());
    EXPECT_FALSE(IsAnySoundPlaying());
    EXPECT_TRUE(AudioManager::CameraModuleMode);
    EXPECT_FALSE(GameObject::Find("Ripples"));
    RunLua("check(town:GetOwnPlayerPos(), false) check(town.OwnPlayerObj, nil)");

    // Those that are released while they load are never reported.
    RunLua(fill);
    // The release comes before any frame has passed, while the first four are still loading. Four
    // reports at the end, not eight, show that only the second filling was announced.
    RunLua("town:Release()");
    RunLua(fill);
    RunFor(1);
    RunLua("table.sort(reports)");
    EXPECT_EQ(TakeReports(), "loaded 1 7, loaded 2 20, loaded 3 7, loaded 4 3");
    EXPECT_THAT(DollNames(), SizeIs(4));
}

TEST_F(TownPopulation, UnknownIdsFindNothing) {
    // The NPC's id is the largest 32-bit integer, to try the end of the range. For the point at
    // 500, far from the town, RandomPoint must hand back the centre it was given.
    RunLua(R"(
        local found, position = town:GetSceneObjPos(99)
        check(found, false) check(position.x, 0)
        check(town:GetSceneBubbleInfo(1), false)
        check(town:OwnPlayerGoto(Vector3.zero), false)
        check(town:GetPetObj(5), nil)
        town:CreateNPC("Sage", 100, 2147483647, "", 190)
        town:ReCreatePet("Ember", 100, 5, false)
        local always, center = GameTownSceneControl.RandomPoint(Vector3.New(500, 0, 0))
        check(always, true) check(center.x, 500))");
    // Just two of the calls log a missing key; the others find nothing without an error of this
    // kind.
    EXPECT_EQ(log.TakeErrors("GetSceneObjEnum_i Error:Can't find key ["), 2);
    EXPECT_THAT(DollNames(), IsEmpty());
}

TEST_F(TownPopulation, ANewOwnPlayerOrPetReplacesTheDollOfItsName) {
    Town().CreatePet("Sprout", 100, 8, {}, false);
    Arrive({-4, 0, -4});
    // The pet of owner 8 was made before the arrival and doesn't outlast it.
    EXPECT_FALSE(Town().GetPetPos(8).first);

    // The id changes from 7 to 8, but the doll of the own player keeps its name, so the old one
    // has to go. The old pet goes with it, although its doll is named by the other id.
    Town().CreateOwnPlayer("Ranger", 100, 8, "Eight", {4, 0, -8}, false, false, 190);
    Town().CreatePet("Ripple", 100, 8, {4, 0, -8}, false);
    RunFor(0.5);
    EXPECT_THAT(DollNames(), UnorderedElementsAre("OwnPlayer_doll", "Pet_8_doll"));
    EXPECT_EQ(Town().OwnPlayerDC()->ModelName, "Ranger");
    EXPECT_FALSE(Town().GetOnePlayerPos(7).first);
    EXPECT_EQ(Doll("Pet_8_doll")->ModelName, "Ripple");
    EXPECT_FLOAT_EQ(Town().OwnPetObj()->transform().GetLocalScale().x, 1.4F);
}

TEST_F(TownPopulation, PetsAreRemadeWhereTheyStandAndRemovedWithoutTheirOwners) {
    Arrive({-4, 0, -4});
    const Vector3 farAway(14, 0, -10);
    Town().CreateOtherPlayer("Ranger", 100, 20, "Other", farAway, false, false, 190);
    Town().CreatePet("Sprout", 100, 20, farAway, false);
    Town().ReCreatePet("Ripple", 100, 20, false);
    // ReCreatePet is given no position. The own player stands about 19 away from this spot, so a
    // distance below 5 shows that the pet was remade where it stood.
    EXPECT_LT(Vector3::Distance(Town().GetPetPos(20).second, farAway), 5);

    // No player has the id 21, so this pet can't be removed by way of its owner.
    Town().CreatePet("Sprout", 100, 21, {}, false);
    RunFor(0.5);
    Town().RemoveOnePlayer(20, false);
    Town().RemoveAllPlayer();
    Step();
    EXPECT_THAT(DollNames(), IsEmpty());
}

TEST_F(TownPopulation, OneCheckReportsTheDestinationHoweverOftenThePlayerIsRemade) {
    Arrive({-4, 0, -4});
    RunFor(1);
    Town().ReCreateOwnPlayer("Ranger", 100, 7, "Seven", false, true, 190);
    Step(2);
    // Set after the player is remade, so that only the walk below is counted.
    RunLua("destinations = 0");
    Town().OwnPlayerGoto({14, 0, -10});
    RunFor(2.5);
    RunLua("check(destinations, 0)");
    RunFor(1);
    // A check left over from the player before the remake would raise the count to 2 or report too
    // soon.
    RunLua("check(destinations, 1)");
}

TEST_F(TownPopulation, ALaterAnimationOfACharacterIsNotCutShort) {
    Town().CreateNPC("Sage", 100, 1, "", 190);
    RunFor(0.5);
    const Ref<OrvoActorCtrl> actor = Doll("Npc_1_doll")->GetActorCtrl();
    Town().LetNPCPlayAni(1, AnimType::WAVE);
    RunFor(1);
    EXPECT_FALSE(actor->IsPlayingAnim(AnimType::WAVE));

    // The wave is cut off by the next animation. Its own end, which the lines above show to come
    // within a second, must not stop the animation that has replaced it.
    Town().LetNPCPlayAni(1, AnimType::WAVE);
    Town().LetNPCPlayAni(1, AnimType::SPE_IDLE);
    RunFor(1.2);
    EXPECT_TRUE(actor->IsPlayingAnim(AnimType::SPE_IDLE));
}

// Scenes are laid out for this: the model shows the point's turn, while the node under the point turns twice.
TEST_F(TownPopulation, ACharacterFacesAsItsPointIsTurned) {
    Town().CreateNPC("Sage", 100, 3, "", 190);
    RunFor(0.5);
    const Ref<DollControl> doll = Doll("Npc_3_doll");
    const float turn = GameObject::Find("Npc_3")->transform().GetEulerAngles().y;
    // With a turn of 0 all three angles would agree and the checks below would prove nothing.
    ASSERT_NE(turn, 0);
    EXPECT_NEAR(doll->GetModelObj()->transform().GetEulerAngles().y, turn, 0.01);
    // The doll adds the turn of its point to an equal one of its own: a turn of 200 would make
    // 400, which reads as 40.
    EXPECT_NEAR(doll->transform().GetEulerAngles().y, std::fmod(2 * turn, 360.F), 0.01);
}

TEST_F(TownPopulation, HidingTheTownAlsoHidesThoseWhoComeLater) {
    Arrive({-4, 0, -4});
    Town().SetCanHideObjShowState(false, true, false);
    // The NPC is made after the hiding and must come up hidden, while the scenery stays.
    Town().CreateNPC("Sage", 100, 1, "", 190);
    RunFor(0.5);
    EXPECT_THAT(GameObject::FindObjectsOfType<OrvoActorCtrl>(), IsEmpty());
    EXPECT_TRUE(GameObject::Find("Town/Scenery"));

    Town().SetCanHideObjShowState(true, false, true);
    // The own player, its pet and the NPC.
    EXPECT_THAT(GameObject::FindObjectsOfType<OrvoActorCtrl>(), SizeIs(3));
}

TEST_F(TownPopulation, ARenamedPlayerKeepsItsNameBubble) {
    Town().CreateOtherPlayer("Ranger", 100, 20, "Other", {6, 0, -8}, false, false, 190);
    RunFor(0.5);
    const auto mover = GameObject::Find("OtherPlayer_20_doll")->GetComponent<PlayerMoveController>();
    const Ref<BubbleInfo> bubble = mover->BubblePlayerName();
    ASSERT_TRUE(bubble);
    // The id 99 belongs to nobody, and the call must pass without effect.
    RunLua("town:ModifyPlayerNickName(20, 'Renamed') town:ModifyPlayerNickName(99, 'Nobody')");
    RunFor(0.1);
    // It must be the same bubble with a new text, not a new bubble.
    EXPECT_EQ(mover->BubblePlayerName(), bubble);
    ASSERT_TRUE(bubble->GetTextTitle());
    EXPECT_EQ(bubble->GetTextTitle()->GetText(), "Renamed");
}

}  // namespace
