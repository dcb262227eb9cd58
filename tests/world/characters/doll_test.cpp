/*
 * Follows dolls from the request for a model through attacks, voices, death and replacement to
 * their release. Models are lent from pools and used again, so tests keep the object or actor of
 * one doll and compare it with what the next one gets. PoolOf and GetActiveCount serve as the
 * books: a null pool means that the template's last reference has gone back, and the count tells
 * how many models are out. Loads and removals are spread over frames, so most checks follow a
 * Step, RunFor or RunUntil.
 */
#include "core/bundles/resource_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/render/renderers/renderer.h"
#include "world/characters/character_test.h"

using namespace engine;

namespace {

class DollTest : public CharacterTest {
protected:
    // Takes a reference to the template that belongs to no doll. The pool therefore outlives the
    // dolls, and a test that expects it to vanish must call ReleaseResource itself.
    void Preload(const std::string& name) {
        OrvoFramework::ResourceManager::LoadPrefabAsyncAndCreatePool(name, nullptr);
        ASSERT_TRUE(RunUntil([&] { return PoolOf(name) != nullptr; }));
    }

    // The rotation is local to the arm's parent, so it shows the pose and not the way the doll
    // faces.
    static Quaternion ArmOf(const Ref<DollControl>& doll) {
        return doll->GetModelObj()->transform().FindDescendant("ArmR")->GetLocalRotation();
    }
};

TEST_F(DollTest, AScriptsDollAttacksOverItsIdle) {
    // The size is in hundredths, so 150 becomes a scale of 1.5. The callback must hand over the
    // same doll that the call returned. `doll` and `actor` are left as globals for the scripts
    // further down.
    RunLuaRoutine(R"(
        local loaded
        doll = DollControl.CreateDollAsync("Hero", 150, "Knight", nil, Vector3.New(1, 0, 0), Vector3.New(0, 160, 0),
            DollTypeEnum.Player, true, false, true, function(done) loaded = done end)
        Yield(function() return loaded ~= nil end)
        Yield()
        assert(loaded == doll and doll.NavAgent)
        check(doll.ModelObj.transform.position.x, 1)
        check(doll.ModelObj.transform.localScale.y, 1.5)
        actor = doll.ActorCtrl)");
    const auto doll = GameObject::Find("Knight")->GetComponent<DollControl>();
    // Pose and picture at rest, the yardstick for both the attack and the return to idle.
    const Quaternion idleArm = ArmOf(doll);
    const Bitmap idle = Capture();

    RunLua("actor:PlayAnim(AnimType.ATTACK)");
    RunFor(0.3);
    EXPECT_GT(Quaternion::Angle(ArmOf(doll), idleArm), 30);
    EXPECT_GT(CountDifferences(Capture("DollAttack"), idle), 1000);

    // When the attack ends, idle must play without being asked for. SKILL10 reports the length of
    // the idle clip, and stopping it must not stop idle. CallAnim(52) is out of range and must log
    // one error.
    RunLuaRoutine(R"(
        Yield(function() return not actor:IsPlayingAnim(AnimType.ATTACK) end)
        assert(actor:IsPlayingAnim(AnimType.IDLE))

        local clips = actor.m_kAnimCtrl
        check(clips:GetAnimLength(AnimType.SKILL10), clips:GetAnimLength(AnimType.IDLE))
        actor:StopAnim(AnimType.SKILL10)
        assert(actor:IsPlayingAnim(AnimType.IDLE))
        clips:CallAnim(52))");
    // Idle moves the arm a little, so up to 15 degrees is accepted, well below the 30 that the
    // attack had to exceed.
    EXPECT_LT(Quaternion::Angle(ArmOf(doll), idleArm), 15);
    EXPECT_EQ(log.TakeErrors("Out of range!52"), 1);
}

TEST_F(DollTest, ADeadModelGoesBackOnceAndIsThenSomebodyElses) {
    // SpawnEffect takes the death effect from its pool, so the template has to be there before the
    // doll dies.
    Preload("BCommon_Die_01");
    const auto dead = AddDoll("Ember", {2, 0, 0});
    const Ref<GameObject> model = dead->GetModelObj();
    dead->Die(false);
    ASSERT_TRUE(RunUntil([&] { return !effects.empty(); }));
    EXPECT_NEAR(effects[0]->transform().GetPosition().x, 2, 0.01);
    RunFor(0.5);
    Capture("DollDeath");
    // An inactive model is the sign that it has gone back to its pool.
    ASSERT_TRUE(RunUntil([&] { return !model->IsActiveSelf(); }));

    const auto next = AddDoll("Ember", {-3, 0, 0});
    ASSERT_EQ(next->GetModelObj(), model);
    // The dead doll no longer owns the model, so turning it must not pull the model from x = -3
    // back to x = 2.
    dead->SetRot({});
    EXPECT_NEAR(model->transform().GetPosition().x, -3, 0.01);
    dead->Release();
    Step();
    EXPECT_FALSE(dead);
    // Releasing the dead doll must not return the model a second time, which would take it from
    // its new owner and bring the count to 0.
    EXPECT_EQ(PoolOf("Ember")->GetActiveCount(), 1);
    EXPECT_EQ(effects.size(), 1U);
}

TEST_F(DollTest, EveryLoadsReferenceIsGivenBackOnce) {
    // Holds the Sage template for the whole test, so that later checks can tell the doll's
    // reference from this one.
    const auto keeper = AddDoll("Sage");
    const auto doll = AddDoll("Hero");
    doll->Die(false);
    int loads = 0;
    const DollControl::LoadDone count = [&](const Ref<DollControl>&) { ++loads; };
    // The second request overtakes the first while that is still loading, so one report is
    // expected and not two. The Ranger template must be given back although no Ranger was ever
    // shown.
    doll->TryReCreateDoll("Ranger", 100, count);
    doll->TryReCreateDoll("Sage", 100, count);
    EXPECT_EQ(loads, 0) << "even a template that is at hand reports later";
    RunFor(1);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(doll->IsDie());
    EXPECT_FALSE(PoolOf("Hero"));
    EXPECT_FALSE(PoolOf("Ranger"));
    doll->Release();
    Step();
    ASSERT_TRUE(PoolOf("Sage"));
    EXPECT_EQ(PoolOf("Sage")->GetActiveCount(), 1);
    // Destroying the node without calling Release has to give the reference back as well.
    Destroy(keeper->gameObject());
    Step();
    EXPECT_FALSE(PoolOf("Sage"));
    DollControl::ReDoReleaseResource();
}

TEST_F(DollTest, TheModelItsActorAndTheReportComeTogetherInALaterFrame) {
    // The first pass loads from the bundle, the second from a pool that is at hand. Both must look
    // the same to the caller.
    for (const bool isAtHand : {false, true}) {
        SCOPED_TRACE(isAtHand ? "from its pool" : "from its bundle");
        if (isAtHand) Preload("Hero");
        const int askedIn = Time::GetFrameCount();
        int reportedIn = 0;
        bool cameWithModel = false;
        const auto report = [&](const Ref<DollControl>& doll) {
            reportedIn = Time::GetFrameCount();
            cameWithModel = doll->GetModelObj() && doll->GetActorCtrl();
        };
        const auto doll = DollControl::CreateDollAsync("Hero", 100, "Soon", nullptr, {}, {}, DollTypeEnum::Npc, false,
                                                       false, false, report);
        ASSERT_TRUE(RunUntil([&] {
            // Checked in each frame of the wait, so a model that turns up even one frame before
            // its report is caught.
            EXPECT_TRUE(reportedIn != 0 || !doll->GetModelObj()) << "the model came before its report";
            return reportedIn != 0;
        }));
        EXPECT_GT(reportedIn, askedIn);
        EXPECT_TRUE(cameWithModel);

        doll->Release();
        // Preload's own reference would otherwise keep the pool alive and fail the check below.
        if (isAtHand) OrvoFramework::ResourceManager::ReleaseResource("Hero");
        Step();
        EXPECT_FALSE(PoolOf("Hero"));
    }
}

// Released at once, a doll has not yet asked for its model; a frame later, it waits for its bundle to open, which only
// the first load of the test has to do.
TEST_F(DollTest, ADollReleasedBeforeItsModelCameKeepsItsNodeAndNeverReports) {
    struct Case {
        const char* name;
        bool isAtHand;
        int framesBeforeRelease;
    };
    // The bundle case has to stay first, because later loads find the bundle open already and
    // would not wait in that state.
    for (const Case& release : {Case{"while the bundle opens", false, 1}, Case{"at once", false, 0},
                                Case{"at once, from a pool at hand", true, 0}}) {
        SCOPED_TRACE(release.name);
        if (release.isAtHand) Preload("Hero");
        SetGlobal("framesBeforeRelease", release.framesBeforeRelease);
        // The callback raises an error, so a report at any time during the second of waiting fails
        // the routine. The doll was asked for with a collider, yet none may appear after the
        // release. The node stays, so the script destroys it itself.
        RunLuaRoutine(R"(
            local doll = DollControl.CreateDollAsync("Hero", 100, "Early", nil, Vector3.zero, Vector3.zero,
                DollTypeEnum.Npc, false, false, true, function() error("reported") end)
            for _ = 1, framesBeforeRelease do Yield() end
            assert(doll.ModelObj == nil)
            doll:Release()
            WaitForSeconds(1)
            assert(Object.IsAlive(doll.gameObject), "the node stays")
            assert(doll.ModelObj == nil and doll.ActorCtrl == nil and doll:GetComponent(typeof(Collider)) == nil)
            Object.Destroy(doll.gameObject)
            Yield()
            DollControl.ReDoReleaseResource())");
        if (release.isAtHand) {
            // Preload still holds the template here, so the pool must exist with no model lent
            // out, and goes once that reference is returned.
            ASSERT_TRUE(PoolOf("Hero"));
            EXPECT_EQ(PoolOf("Hero")->GetActiveCount(), 0);
            OrvoFramework::ResourceManager::ReleaseResource("Hero");
        }
        EXPECT_FALSE(PoolOf("Hero")) << "every reference has gone back";
    }
    // After the three early releases an ordinary load must still work, and its release must empty
    // the books at once.
    AddDoll("Hero")->Release();
    EXPECT_FALSE(PoolOf("Hero"));
}

TEST_F(DollTest, AModelReleasedPausedAndHiddenComesBackAlive) {
    Preload("Hero");
    const auto first = AddDoll("Hero");
    const Ref<OrvoActorCtrl> actor = first->GetActorCtrl();
    first->IsUpdate = false;
    actor->SetActorPosition({1, 5, 1});
    actor->Show(false);
    // Hiding parks the actor 1000 units down, while GetActorPosition goes on reporting its place
    // on the ground: the height of 5 that was set comes back as 0.
    EXPECT_NEAR(actor->transform().GetPosition().y, -1000, 0.01);
    EXPECT_THAT(actor->GetActorPosition(), IsWithin(Vector3(1, 0, 1), 0.01F));
    actor->PauseAnime(true);
    actor->Pause(true);
    first->Release();

    // The template was preloaded, so this doll has its actor as soon as the call returns, and it
    // must be the one just released.
    const auto second = DollControl::CreateDoll("Hero", 200, "Second", nullptr, DollTypeEnum::Npc, false, false, false);
    ASSERT_EQ(second->GetActorCtrl(), actor);
    EXPECT_TRUE(actor->IsShow());
    EXPECT_EQ(actor->transform().GetLocalScale(), Vector3::One());
    actor->Hurt();
    EXPECT_FALSE(actor->IsPlayingAnim(AnimType::IDLE));
    // Both pauses have to be lifted for this to finish: a frozen hurt animation would never give
    // way to idle.
    EXPECT_TRUE(
        RunUntil([&] { return actor->IsPlayingAnim(AnimType::IDLE) && !actor->IsPlayingAnim(AnimType::HURT); }));
}

TEST_F(DollTest, AnEmotionShowsAnotherCellOfTheSheet) {
    // Placed close to the camera, three units away along z, so that a change as small as a mouth
    // covers enough pixels to count.
    const auto doll = AddDoll("Hero", {0, 1, -4});
    const Bitmap calm = Capture();
    doll->GetActorCtrl()->DoEmotion(EmotionType::MOUTH_01, {1, 1});
    EXPECT_GT(CountDifferences(Capture("DollEmotion"), calm), 20);
}

TEST_F(DollTest, AnOpenedTreasureShowsGoldAndNoDeathEffect) {
    std::vector<std::pair<std::string, float>> asked;
    // Replaces the fixture's hook to record the requests, and returns no effect, which the dying
    // doll has to cope with.
    Single<CharacterHooks>().createEffect = [&](const std::string& name, bool, float releaseTime) {
        asked.emplace_back(name, releaseTime);
        return Ref<GameBase::PoolCtrl>();
    };
    const auto chest = AddDoll("Ember", {2, 0, 0});
    const Ref<GameObject> model = chest->GetModelObj();
    chest->Die(true);
    EXPECT_TRUE(chest->IsDie());
    EXPECT_TRUE(chest->GetActorCtrl()->IsPlayingAnim(AnimType::DIE));
    ASSERT_TRUE(RunUntil([&] { return !model->IsActiveSelf(); }));
    // Leaves time for a late death effect to be asked for; the list must still hold just the gold,
    // with a release time of 2.
    RunFor(1);
    const std::vector<std::pair<std::string, float>> gold = {{"BCommon_Box_Gold", 2}};
    EXPECT_EQ(asked, gold);
}

TEST_F(DollTest, AVoiceIsPlayedWhenTheModelHasItAndRandomVoicesFallBack) {
    const Ref<OrvoActorCtrl> hero = AddDoll("Hero")->GetActorCtrl();
    const Ref<OrvoActorCtrl> mute = AddDoll("Sage", {3, 0, 0})->GetActorCtrl();
    // A missing source and a source without a clip both read as "none", so the checks need not
    // tell them apart.
    const auto clipOf = [](const Ref<engine::AudioSource>& source) {
        return source && source->GetClip() ? source->GetClip()->GetName() : std::string("none");
    };

    EXPECT_EQ(clipOf(hero->PlayVoice(VoiceType::Idle1)), "vo_hero_idle_01");
    EXPECT_EQ(clipOf(hero->PlayVoice(VoiceType::Skill5)), "none");
    EXPECT_EQ(log.TakeErrors("Skill5"), 0);
    EXPECT_EQ(log.Count("Skill5"), 1) << "a missing voice is a warning";
    // The choice is random, so both orders are tried several times. Whichever voice is picked
    // first, the missing Skill5 must give way to the one that exists.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(clipOf(hero->RandomPlayVoice(VoiceType::Skill5, VoiceType::Die)), "vo_hero_die");
        EXPECT_EQ(clipOf(hero->RandomPlayVoice(VoiceType::Die, VoiceType::Skill5)), "vo_hero_die");
    }
    EXPECT_EQ(clipOf(hero->RandomPlayVoice(VoiceType::Skill5, VoiceType::Skill6)), "none");
    EXPECT_EQ(log.Count("Skill5"), 1) << "random voices look quietly";
    EXPECT_EQ(clipOf(mute->PlayVoice(VoiceType::Idle1)), "none");
}

TEST_F(DollTest, AModelSteeredElsewhereHandsItsPlaceBackToTheDoll) {
    const auto doll = AddDoll("Hero");
    const Ref<GameObject> model = doll->GetModelObj();
    // From here the model is moved from outside. The offset set below would shift it by -1 if the
    // doll still placed it.
    doll->SetCustomCtrlModel(true, true);
    model->transform().SetPosition({4, 0, 2});
    doll->SetPosOffset({-1, 0, 0});
    RunFor(0.2);
    EXPECT_THAT(model->transform().GetPosition(), IsNear(4, 0, 2)) << "the doll no longer drags its model";

    // Taking control back moves the doll to where the model was left, not the model to the doll.
    doll->SetCustomCtrlModel(false, true);
    RunFor(0.5);
    EXPECT_THAT(doll->transform().GetPosition(), IsWithin(Vector3(4, 0, 2), 0.05F));
    // An agent that had been left at the old place would set out from there, so arriving at (4, 0,
    // -2) shows that it moved along with the doll.
    ASSERT_TRUE(doll->GetNavAgent()->SetDestination({4, 0, -2}));
    RunFor(3);
    EXPECT_THAT(doll->transform().GetPosition(), IsWithin(Vector3(4, 0, -2), 0.3F)) << "the agent walks from there";
    EXPECT_THAT(model->transform().GetPosition(), IsWithin(doll->transform().GetPosition(), 0.01F));
}

TEST_F(DollTest, ANewCreatureEndsItsBirthAndThenKeepsPosing) {
    SetGlobal("actor", AddDoll("Hero")->GetActorCtrl());
    // The birth has 0.8 seconds left but plays at three quarters speed, so it takes 0.8 / 0.75,
    // about 1.07 seconds. It is therefore still running after 0.8 and over after 1.6. The pose is
    // checked again 4 seconds later to see that it loops.
    RunLuaRoutine(R"(
        local clips = actor.m_kAnimCtrl
        clips:PlayGetHeroAnim()
        assert(clips:IsPlayingAnim(AnimType.BORN) and not clips:IsPlayingAnim(AnimType.IDLE))
        assert(math.abs(clips:GetRemainLength(AnimType.BORN) - 0.8) < 0.01, clips:GetRemainLength(AnimType.BORN))
        WaitForSeconds(0.8)
        assert(clips:IsPlayingAnim(AnimType.BORN) and not clips:IsPlayingAnim(AnimType.SPE_IDLE), "three quarters speed")
        WaitForSeconds(0.8)
        assert(clips:IsPlayingAnim(AnimType.SPE_IDLE) and not clips:IsPlayingAnim(AnimType.BORN))
        WaitForSeconds(4)
        assert(clips:IsPlayingAnim(AnimType.SPE_IDLE), "the pose loops"))");
}

}  // namespace
