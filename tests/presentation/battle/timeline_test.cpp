#include "battle_test.h"

using testing::HasSubstr;

namespace {

class TimelineTest : public BattleTest {};

TEST_F(TimelineTest, CommandsStopOnTheNearestFrameAndTheLoopRepeatsUntilItIsLeft) {
    const auto pool = Author(R"({"Length": 40, "IsLoop": true, "LoopStart": 10, "LoopEnd": 20})",
                             R"({"OrvoCmtEmotion": {"End": 0.25}})");
    RunLuaRoutine(R"(
        _G.timeline, _G.rounds, _G.completions = play("Test", 1, 2), 0, 0
        timeline.RoundCallFunc = function() _G.rounds = rounds + 1; check(timeline:GetCurrentFrame(), 10) end
        timeline.CompleteCallFunc = function() _G.completions = completions + 1 end)");
    const auto timeline = pool->GetAllObjects()[0]->GetComponent<OrvoCmtTimeLineCtrl>();

    RunTo(timeline, 8);
    EXPECT_TRUE(timeline->TimeLines[0]->IsPlaying());
    RunTo(timeline, 9);
    EXPECT_FALSE(timeline->TimeLines[0]->IsPlaying());

    RunFor(1.25);
    RunLua("check(rounds, 3); timeline:StopLoop()");
    RunToEnd(timeline);
    RunLua("timeline:Stop(); check(rounds, 3); check(completions, 1); check(timeline:GetCurrentFrame(), 40)");
    EXPECT_EQ(pool->GetActiveCount(), 0);
}

TEST_F(TimelineTest, ACompletionMayReplayTheSameInstance) {
    const auto pool = Author(R"({"Length": 5})", "");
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
    EXPECT_EQ(pool->GetAllCount(), 1);
}

TEST_F(TimelineTest, OneThatEndsAtOnceGoesBackToItsPool) {
    const auto pool = Author(R"({"Length": 0})", "");
    EXPECT_FALSE(Play("Test")->IsPlaying());
    EXPECT_EQ(pool->GetActiveCount(), 0);
}

TEST_F(TimelineTest, AFailingStopHoldsUpNeitherItsFrameNorTheCommandsAfterIt) {
    for (const auto& [end, heading] :
         {std::pair("0.2", "[OrvoCmtTimeLineCtrl]"), {"9", "[TimelineCtrl] Stop Error:"}}) {
        Author(R"({"Length": 10})", Format(R"({{"OrvoCmtScale": {{"End": {0}, "IsSacleTarget": true, "ScaleTime": 0}}}},
            {{"OrvoCmtScale": {{"End": {0}, "DstScale": 2, "ScaleTime": 0}}}})",
                                           end));
        const auto target = Make(R"({"OrvoActorCtrl": {}})");
        const auto timeline =
            OrvoBattleEngine::PlayTimeLine("Test", Fighter(kEmber), target, PlayTimeLineMode::DEFAULT_MODE);
        Step();
        EXPECT_FLOAT_EQ(Fighter(kEmber).transform().GetLocalScale().x, 2.4F);

        engine::DestroyImmediate(target);
        RunToEnd(timeline);
        EXPECT_FLOAT_EQ(Fighter(kEmber).transform().GetLocalScale().x, 1.2F);
        EXPECT_EQ(log.TakeErrors(heading), 1);
    }
}

TEST_F(TimelineTest, CommandsThatNeverStartedUndoNothingButMovesArrive) {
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
    EXPECT_THAT(actor.GetPosition(), IsWithin(start + Vector3(2, 0, 0), 0.001));
}

TEST_F(TimelineTest, EffectsCountDownUnlessThePauseMayHoldThem) {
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
    EXPECT_EQ(log.TakeErrors("[CameraLookAtPos]pos is out of range4"), 1);
}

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
    EXPECT_THAT(ErrorOf("OrvoBattleFormation.GetSameRowIds(7)"), HasSubstr("id 7 has no slot"));
    EXPECT_THAT(ErrorOf("OrvoBattleFormation.SetFormationSize(-1, 2, 0)"), HasSubstr("-1 rows"));
    EXPECT_THAT(ErrorOf("OrvoBattleVersion.GetPathFileList('/no/such')"), HasSubstr("no folder /no/such"));
}

}  // namespace
