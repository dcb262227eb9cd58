/*
 * Checks the timeline itself: frame counting, loops, completion callbacks, pooling, failing
 * commands, and what happens to effects, camera, music and clips around a run. Most tests author a
 * short timeline named "Test", play it from Lua or C++ and look at it between steps. Times in
 * commands are seconds while lengths and loop bounds are frames, at 30 frames a second. The last
 * test needs no arena and covers the formation tables and some error messages.
 */
#include "battle_test.h"
#include "platform/animation/animation.h"
#include "presentation/audio/audio_manager.h"

using testing::HasSubstr;

namespace {

class TimelineTest : public BattleTest {
protected:
    /// The effect of a command, which is in the skill root even while it is hidden.
    static Ref<GameObject> EffectOf(std::string_view prefab) {
        // Searches below the skill root rather than the whole scene, and returns null while no
        // instance is there.
        const Ref<Transform> found = OrvoBattleEngine::GetSkillRoot()->transform().Find(Format("{0}(Clone)", prefab));
        return found ? &found->gameObject() : nullptr;
    }
};

TEST_F(TimelineTest, CommandsStopOnTheNearestFrameAndTheLoopRepeatsUntilItIsLeft) {
    const auto pool = Author(R"({"Length": 40, "IsLoop": true, "LoopStart": 10, "LoopEnd": 20})",
                             R"({"OrvoCmtEmotion": {"End": 0.25}})");
    RunLuaRoutine(R"(
        _G.timeline, _G.rounds, _G.completions = play("Test", 1, 2), 0, 0
        timeline.RoundCallFunc = function() _G.rounds = rounds + 1; check(timeline:GetCurrentFrame(), 10) end
        timeline.CompleteCallFunc = function() _G.completions = completions + 1 end)");
    // The pool was filled with one instance, so its first object is the timeline that Lua has just
    // started.
    const auto timeline = pool->GetAllObjects()[0]->GetComponent<OrvoCmtTimeLineCtrl>();

    // 0.25 s is 7.5 frames, which rounds to 8. The command still plays while frame 8 is the next
    // to be processed, and has stopped once frame 9 is.
    RunTo(timeline, 8);
    EXPECT_TRUE(timeline->TimeLines[0]->IsPlaying());
    RunTo(timeline, 9);
    EXPECT_FALSE(timeline->TimeLines[0]->IsPlaying());

    // 1.25 s is about 37 frames. From frame 9 the loop's end is reached after 11, 21 and 31 of
    // them, which makes three rounds, with the fourth due after 41.
    RunFor(1.25);
    RunLua("check(rounds, 3); timeline:StopLoop()");
    RunToEnd(timeline);
    // Stopping a timeline that has already ended must not report completion again, and leaves it
    // at its last frame.
    RunLua("timeline:Stop(); check(rounds, 3); check(completions, 1); check(timeline:GetCurrentFrame(), 40)");
    EXPECT_EQ(pool->GetActiveCount(), 0);
}

TEST_F(TimelineTest, ACompletionMayReplayTheSameInstance) {
    const auto pool = Author(R"({"Length": 5})", "");
    // The callback plays "Test" again and must get the same object, so the timeline has to be back
    // in its pool before the callback runs. The check after the first `Yield` makes sure that the
    // finished run does not push the replay forward as well.
    RunLuaRoutine(R"(
        local isOver, frameOfReplay = false, nil
        local first = play("Test", 1, 2)
        first.CompleteCallFunc = function()
            check(play("Test", 1, 2), first)
            first.CompleteCallFunc = function() isOver = true end
            frameOfReplay = first:GetCurrentFrame()
        end
        Yield(function() return frameOfReplay ~= nil end)
        check(first:GetCurrentFrame(), frameOfReplay)
        Yield(function() return isOver end))",
                  2);
    // No second instance was made for the replay.
    EXPECT_EQ(pool->GetAllCount(), 1);
}

TEST_F(TimelineTest, OneThatEndsAtOnceGoesBackToItsPool) {
    const auto pool = Author(R"({"Length": 0})", "");
    // No frame is stepped in between: a length of 0 ends inside the call that starts it, and the
    // instance is already returned.
    EXPECT_FALSE(Play("Test")->IsPlaying());
    EXPECT_EQ(pool->GetActiveCount(), 0);
}

TEST_F(TimelineTest, AFailingStopHoldsUpNeitherItsFrameNorTheCommandsAfterIt) {
    // An end of 0.2 s falls on frame 6 of 10, so the command is stopped in the course of playing.
    // An end of 9 s lies far beyond the length, so it is stopped along with the timeline. The two
    // ways log under different headings.
    for (const auto& [end, heading] :
         {std::pair("0.2", "[OrvoCmtTimeLineCtrl]"), {"9", "[TimelineCtrl] Stop Error:"}}) {
        Author(R"({"Length": 10})", Format(R"({{"OrvoCmtScale": {{"End": {0}, "IsSacleTarget": true, "ScaleTime": 0}}}},
            {{"OrvoCmtScale": {{"End": {0}, "DstScale": 2, "ScaleTime": 0}}}})",
                                           end));
        const auto target = Make(R"({"OrvoActorCtrl": {}})");
        const auto timeline =
            OrvoBattleEngine::PlayTimeLine("Test", Fighter(kEmber), target, PlayTimeLineMode::DEFAULT_MODE);
        Step();
        // The fighter's own scale is 1.2, and the second command doubles it.
        EXPECT_FLOAT_EQ(Fighter(kEmber).transform().GetLocalScale().x, 2.4F);

        // With its target gone, the first command fails when it stops. The second must still
        // restore the fighter to 1.2, and just one error may be logged.
        engine::DestroyImmediate(target);
        RunToEnd(timeline);
        EXPECT_FLOAT_EQ(Fighter(kEmber).transform().GetLocalScale().x, 1.2F);
        EXPECT_EQ(log.TakeErrors(heading), 1);
    }
}

TEST_F(TimelineTest, CommandsThatNeverStartedUndoNothingButMovesArrive) {
    // Start and end coincide, so these commands are stopped without having started. The turn and
    // the camera command then have nothing to undo, whereas the move still has to deliver its
    // actor.
    Author(R"({"Length": 20})", R"({"OrvoCmtTurnTo": {"Start": 0.5, "End": 0.5}},
        {"OrvoCmtCameraNearFar": {"Start": 0.5, "End": 0.5}},
        {"OrvoCmtMove": {"Start": 0.5, "End": 0.5, "PosType": "SELF", "OffsetPos": [0, 0, 2]}})");
    Transform& actor = Fighter(kEmber).transform();
    const Vector3 start = actor.GetPosition();
    const Vector3 eye = Eye().GetPosition();
    OrvoBattleEngine::ActiveBattleCamera(false);

    RunToEnd(Play("Test"));
    EXPECT_THAT(actor.GetForward(), IsWithin(Vector3::Right(), 0.001));
    EXPECT_THAT(Eye().GetPosition(), IsWithin(eye, 0.001));
    // The offset of 2 is along the actor's own z axis. The actor faces +x, so it ends up 2 further
    // along x.
    EXPECT_THAT(actor.GetPosition(), IsWithin(start + Vector3(2, 0, 0), 0.001));
}

TEST_F(TimelineTest, EffectsCountDownUnlessThePauseMayHoldThem) {
    // Both effects last 0.5 s, and the final `true` lets the pause hold the first. After 0.6 s of
    // pause only the free one is gone; the held one needs the 0.6 s after it.
    RunLuaRoutine(R"(
        local held = OrvoBattleEngine.CreateEffect("BCommon_Die_01", nil, false, 0.5, true)
        local free = OrvoBattleEngine.PlayEffectOnPosition("BCommon_Die_01", 1, 2, 3, 0.5)
        check(free.transform.position.z, 3)
        OrvoBattleEngine.Pause(true)
        WaitForSeconds(0.6)
        check(held:IsInitialized(), true); check(free:IsInitialized(), false)
        OrvoBattleEngine.Pause(false)
        WaitForSeconds(0.6)
        check(held:IsInitialized(), false)
        OrvoBattleEngine.CameraLookAtPos(4))");
    // The deliberate call with 4 at the end of the script must log once. Taking the error also
    // removes it from the log.
    EXPECT_EQ(log.TakeErrors("[CameraLookAtPos]pos is out of range4"), 1);
}

TEST_F(TimelineTest, ASkippedCameraClipLeavesTheCameraAndTheTeamMatesAlone) {
    Clips clips;
    // Both keys hold the same position, so the camera is away from the first frame of the clip on
    // and does not depend on when it is looked at.
    const engine::Track away = {.times = {0, 1}, .values = {{0, 3, -4, 0}, {0, 3, -4, 0}}};
    clips.byName["Away"] = engine::AnimationClip::Create("Away", {away});
    Author(R"({"Length": 30})", R"({"OrvoCmtCameraAnim": {"m_kAnimClip": "Away", "StartPos": "SELF_CENTER"}},
        {"OrvoCmtHideVorlinks": {"HideType": "SELF_OTHER"}}, {"OrvoCmtHideVorlinks": {"HideType": "TARGET_FORCE"}})",
           &clips);
    const auto isShown = [](int fighter) { return Fighter(fighter).GetComponent<OrvoActorCtrl>()->IsShow(); };
    Step();
    const Vector3 atRest = Eye().GetPosition();

    // Runs once with that mode, and tells whether the clip took the camera.
    const auto run = [&](CameraAnimMode mode) {
        const auto timeline = OrvoBattleEngine::PlayTimeLine("Test", Fighter(kEmber), Fighter(kFoe),
                                                             PlayTimeLineMode::DEFAULT_MODE, false, mode);
        Step(3);
        // One unit is well beyond the 0.001 allowed for a camera at rest, so the two cases cannot
        // be confused.
        const bool isMoved = Vector3::Distance(Eye().GetPosition(), atRest) > 1;
        EXPECT_EQ(isShown(kRipple), !isMoved) << "the team mate makes room only for a clip";
        EXPECT_FALSE(isShown(kFoeEmber)) << "the target's side is hidden in any mode";
        EXPECT_TRUE(isShown(kEmber));
        // Read while the timeline is still playing, before the stop hands it back.
        const CameraAnimMode drawn = timeline->GetCameraMode();
        timeline->Stop();
        // Gives the camera and the hidden fighters time to return, as the next of some two hundred
        // runs starts from the same scene.
        Step(2);
        EXPECT_THAT(Eye().GetPosition(), IsWithin(atRest, 0.001));
        EXPECT_TRUE(isShown(kRipple) && isShown(kFoeEmber));
        return std::pair(isMoved, drawn);
    };
    EXPECT_EQ(run(CameraAnimMode::PLAY), std::pair(true, CameraAnimMode::PLAY));
    EXPECT_EQ(run(CameraAnimMode::SKIP), std::pair(false, CameraAnimMode::SKIP));

    // About one run in five keeps RANDOM, and plays the clip as PLAY does.
    Random::Seed(3);
    int kept = 0;
    constexpr int kRuns = 200;
    for (int i = 0; i < kRuns; ++i) {
        const auto [isMoved, drawn] = run(CameraAnimMode::RANDOM);
        // RANDOM comes back either as itself, with the clip played, or as SKIP.
        ASSERT_NE(drawn, CameraAnimMode::PLAY);
        ASSERT_EQ(isMoved, drawn == CameraAnimMode::RANDOM) << i;
        kept += drawn == CameraAnimMode::RANDOM;
    }
    // The expected count is 200 * 20 / 99, about 40.4, so anything from 21 to 60 passes.
    EXPECT_NEAR(kept, kRuns * 20 / 99.0, 20);
}

TEST_F(TimelineTest, OneStartedFromItsLoopHidesWhatStartedWithItUntilShown) {
    // Without a loop the same request starts from the beginning, yet the effect that starts at
    // once is hidden all the same.
    for (const bool isLoop : {true, false}) {
        SCOPED_TRACE(isLoop);
        Author(Format(R"({{"Length": 40, "IsLoop": {0}, "LoopStart": 10, "LoopEnd": 20}})", isLoop ? "true" : "false"),
               R"({"OrvoCmtEffectOnNode": {"End": 1, "Prefab": "./Early", "DelayReleaseTime": 0.2},
                   "children": [{"name": "Early", "active": false}]},
                  {"OrvoCmtEffectOnNode": {"Start": 0.5, "End": 0.6, "Prefab": "./Late"},
                   "children": [{"name": "Late", "active": false}]})");
        RunLua("play('Test', 1, 2):Stop()");  // a run before must not matter
        // Longer than the release delay of 0.2 s, so the effect of that first run is back in its
        // pool before the real one starts.
        RunFor(0.3);
        const auto timeline = RunLua(R"(
            return OrvoBattleEngine.PlayTimeLine('Test', fighters[1].actor.gameObject, fighters[2].actor.gameObject,
                PlayTimeLineMode.DEFAULT_MODE, true))")
                                  .AsObject<OrvoCmtTimeLineCtrl>();
        // The starting frame is processed within the call: frame 10 of the loop leaves 11 as the
        // next, and frame 0 leaves 1.
        EXPECT_EQ(timeline->GetCurrentFrame(), isLoop ? 11 : 1);
        const Ref<GameObject> early = EffectOf("Early");
        ASSERT_TRUE(early);
        EXPECT_FALSE(early->IsActiveSelf());

        // "Late" starts at 0.5 s, which is frame 15. It begins after the timeline did, so it is
        // visible although "Early" is still hidden.
        RunTo(timeline, isLoop ? 16 : 17);
        ASSERT_TRUE(EffectOf("Late"));
        EXPECT_TRUE(EffectOf("Late")->IsActiveSelf());
        EXPECT_FALSE(early->IsActiveSelf());
        if (isLoop) {
            timeline->Show(true);
            EXPECT_TRUE(early->IsActiveSelf());
        }
        // Hidden or not, the effect counts down to its release.
        timeline->Stop();
        RunFor(0.3);
        EXPECT_FALSE(early->GetComponent<GameBase::PoolCtrl>()->IsInitialized());
    }
}

TEST_F(TimelineTest, ATimelineHalvesTheMusicWhileItPlays) {
    constexpr int kTownMusic = 101;  // comes back up in 0.8 s
    const auto audio = AudioManager::GetInst();
    audio->SetBgmVolume(1);
    const auto music = audio->Play(SoundType::BGM, kTownMusic);
    // Waits out the rise of the music, so that the fades below start from full volume.
    RunFor(1.5);
    ASSERT_FLOAT_EQ(music->volume, 1);

    Author(R"({"Length": 0, "CtrlBgmVolume": true})", "");
    Play("Test");
    RunFor(1);
    EXPECT_FLOAT_EQ(music->volume, 1) << "one that ends at once leaves the music alone";

    Author(R"({"Length": 60, "CtrlBgmVolume": true})", "");
    const auto timeline = Play("Test");
    RunFor(0.4);
    // The fade to half volume takes 0.8 s, so after 0.4 s the music is midway between 1 and 0.5.
    EXPECT_NEAR(music->volume, 0.75, 0.03);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(music->volume, 0.5);
    RunToEnd(timeline);
    // Slightly more than the 0.8 s that the way back up takes.
    RunFor(0.9);
    EXPECT_FLOAT_EQ(music->volume, 1);

    // A run that its completion starts again keeps the music down.
    RunLua("local first = play('Test', 1, 2)  first.CompleteCallFunc = function() play('Test', 1, 2) end");
    // 60 frames are 2 s, so this is half a second into the replay. Had the first run's end let the
    // music go, it would be louder than half by now.
    RunFor(2.5);
    EXPECT_FLOAT_EQ(music->volume, 0.5);
    RunLua("OrvoBattleEngine.StopAllTimeLine()");
    RunFor(0.9);
    EXPECT_FLOAT_EQ(music->volume, 1);
}

TEST_F(TimelineTest, AProjectilePlaysItsClipAndFreezesItInAPause) {
    Clips clips;
    // The scale grows evenly from 1 to 3 within a second, so it is 2 at 0.5 s and 2.5 at 0.75 s.
    const engine::Track swell = {.path = "Glow",
                                 .property = engine::TrackProperty::Scale,
                                 .times = {0, 1},
                                 .values = {{1, 1, 1, 0}, {3, 3, 3, 0}}};
    clips.byName["Swell"] = engine::AnimationClip::Create("Swell", {swell});
    Author(R"({"Length": 60})", R"({"OrvoCmtTrack": {"End": 1.5, "Prefab": "./Shot", "m_kAnimClip": "Swell"},
        "children": [{"name": "Shot", "active": false, "children": [{"name": "Glow"}]}]})",
           &clips);
    const auto glowScale = [] { return EffectOf("Shot")->transform().Find("Glow")->GetLocalScale().x; };

    // The second run plays the same timeline without authoring it anew, so it meets whatever the
    // first one left on the pooled objects.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const auto timeline = Play("Test");
        RunFor(0.5);
        EXPECT_NEAR(glowScale(), 2, 0.1);
        OrvoBattleEngine::Pause(true);
        const float held = glowScale();
        RunFor(0.5);
        EXPECT_EQ(glowScale(), held);
        OrvoBattleEngine::Pause(false);
        RunFor(0.25);
        // The half second spent in the pause must not count: only 0.5 + 0.25 s of the clip have
        // been played.
        EXPECT_NEAR(glowScale(), 2.5, 0.1);
        RunToEnd(timeline);
        // The component may be missing or may stay, but it must no longer hold the state under
        // which the flight played its clip.
        const auto animation = EffectOf("Shot")->GetComponent<engine::Animation>();
        EXPECT_FALSE(animation && animation->GetState("TrackAnim")) << "the clip goes with the flight";
    }
}

// Id 5 is placed twice. The row and column lists go by its first slot and give 0 for an empty one,
// yet the formation's center still counts the later position: 3, 6 and 9 average to 6. A formation
// with no positions has its center at 0.
TEST_F(ClientTest, FormationIdsKeepTheirFirstSlot) {
    RunLua(R"(
        local Formation = OrvoBattleFormation
        Formation.SetFormationSize(2, 3, 6)
        Formation.SetFormationPos(1, 5, 1, 2, 3, 0, 0)
        Formation.SetFormationPos(1, 6, 2, 2, 6, 0, 3)
        Formation.SetFormationPos(1, 5, 3, 1, 9, 0, 0)
        check(Formation.GetFormationCenterPos(1).x, 6)
        check(Formation.GetFormationCenterPos(2).x, 0)
        check(Formation.GetColumnFrontPos(1, 6).x, 3)
        check(Formation.GetRowCenter(1, 5).x, 3)
        check(table.concat(Formation.GetSameRowIds(5):ToTable(), ","), "5,6,0")
        check(table.concat(Formation.GetSameColIds(6):ToTable(), ","), "0,6"))");
    // Bad arguments must surface as errors that name the offending value instead of returning an
    // empty result.
    EXPECT_THAT(ErrorOf("OrvoBattleFormation.GetSameRowIds(7)"), HasSubstr("id 7 has no slot"));
    EXPECT_THAT(ErrorOf("OrvoBattleFormation.SetFormationSize(-1, 2, 0)"), HasSubstr("-1 rows"));
    EXPECT_THAT(ErrorOf("OrvoBattleVersion.GetPathFileList('/no/such')"), HasSubstr("no folder /no/such"));
}

}  // namespace
