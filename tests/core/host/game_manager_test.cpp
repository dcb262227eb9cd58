/*
 * Checks the game manager in a sample game that runs from its bundles. The tests move the clock
 * themselves, by frames or by skipping, so fixed steps and time points can be expected exactly.
 * Modules hear of a frame through their update calls, scripts through UpdateBeat and the timer
 * callback.
 */
#include "core/game_manager.h"

#include "core/bundles/asset_bundle_module.h"
#include "core/framework/main.h"
#include "core/host_wiring.h"
#include "core/lua/lua_manager.h"
#include "platform/scene/scene_manager.h"
#include "support/client/client_test.h"

namespace {

using namespace engine;
using namespace OrvoFramework;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr double kStep = 1.0 / 60;

/// Writes a letter for each call it gets.
struct RecordingModule : GameModule {
    void OnUnscaledFixedUpdate(std::uint64_t) override { calls += 'u'; }
    void OnScaledFixedUpdate(std::uint64_t) override { calls += 's'; }
    void OnUpdate() override { calls += 'F'; }
    void OnLateUpdate() override { calls += 'L'; }
    void Close() override { calls += 'C'; }

    std::string calls;
};

class RunningGame : public ClientTest {
protected:
    // The clock moves while the engine is paused, so the return finds the whole span as pause
    // time.
    void PauseFor(double seconds) {
        Engine::Get().SetPaused(true);
        clock->Skip(seconds);
        Engine::Get().SetPaused(false);
    }

    Ref<GameManager> game = GameManager::GetInst();
};

TEST_F(RunningGame, HasStartedTheSampleFromItsBundles) {
    RunLua(R"(
        assert(MODULE_GAMECLIENT and VERSION_2_0_4_OR_NEWER and GM_GAMECLIENT == false)
        check(Tables.Get("normal/BadWords")[1].string, "cheater")
        check(LuaHelper.GetResManager().transform.parent, LuaHelper.GetGameManager().transform)
        UpdateBeat:Add(function() beats = (beats or 0) + 1 end)
    )");
    const size_t componentCount = game->gameObject().AllComponents().size();
    // Creating and initializing again must change nothing: no component is added, the start
    // message stays at one, and UpdateBeat fires once per frame, not twice.
    Main::CreateGameManagerObj();
    game->Init();
    Step(3);

    EXPECT_EQ(Eval("beats").AsInt(), 3);
    EXPECT_EQ(game->gameObject().AllComponents().size(), componentCount);
    EXPECT_EQ(log.Count("The sample game has started"), 1);
}

TEST_F(RunningGame, StepsItsModulesOnBothClocksAndCarriesTheRemainder) {
    const auto module = std::make_shared<RecordingModule>();
    game->RegisterGameModule("Recording", module);
    const auto callsOfFrame = [&](double steps) {
        StepBy(steps * kStep);
        return std::exchange(module->calls, {});
    };

    EXPECT_EQ(callsOfFrame(1), "usFL");
    // 2.6 steps run two and keep 0.6. With the 0.5 of the next frame that makes 1.1, so one step
    // runs and 0.1 stays. The unscaled steps of a frame come before the scaled ones.
    EXPECT_EQ(callsOfFrame(2.6), "uussFL");
    EXPECT_EQ(callsOfFrame(0.5), "usFL");
    // With a step of 1/120 the same frame holds two steps, and time scale 0 stops the scaled
    // clock, hence uu and no s.
    RunLua("LuaHelper.GetGameManager():SetTimeScale(0); OrvoFramework.GameManager.ExecuteFrameTime = 1 / 120");
    EXPECT_EQ(callsOfFrame(1), "uuFL");
    EXPECT_THAT(ErrorOf("OrvoFramework.GameManager.ExecuteFrameTime = 0"), HasSubstr("must be at least"));
    ShutDownEngine();
    EXPECT_EQ(module->calls, "C");
}

TEST_F(RunningGame, ReportsTimePointsOnTheirOwnClocks) {
    const int firstFrame = game->GetLogicFrame();
    // The point far in the past becomes 0 and is still reported, before the others. With the time
    // scale at 0 only the normal point follows; the scalable one has to wait until the scale is 1
    // again.
    RunLua(R"(
        reports = {}
        LuaHelper.RegesiterTimerCallBack(function(point, isScalable) table.insert(reports, point .. tostring(isScalable)) end)
        normal, scalable = LuaHelper.RegisterNormalTimePoint(4), LuaHelper.RegisterScalableTimePoint(4)
        check(LuaHelper.RegisterNormalTimePoint(-100000), 0)
        LuaHelper.GetGameManager():SetTimeScale(0)
    )");
    Step(300);
    // Three frames make one logic frame, so the 12 frames below are 4 logic frames, as many as the
    // points were registered with.
    EXPECT_EQ(game->GetLogicFrame(), firstFrame + 100);
    RunLua("check(table.concat(reports, ' '), '0false ' .. normal .. 'false')");

    game->SetTimeScale(1);
    Step(12);
    RunLua("check(reports[3], scalable .. 'true')");
}

TEST_F(RunningGame, AFailingTimerCallbackGetsItsPointOnce) {
    // The point must go even though its callback fails, or the following logic frames would report
    // it again.
    RunLua("LuaHelper.RegesiterTimerCallBack(function() error('too late') end); LuaHelper.RegisterNormalTimePoint(0)");
    Step(12);
    EXPECT_EQ(log.TakeErrors("too late"), 1);
}

TEST_F(RunningGame, OnlyALongPauseOutsideTheLauncherJumpsToTheUpdateCheck) {
    int jumps = 0;
    HostWiring::Get().JumpToCheckUpdate = [&] { ++jumps; };
    PauseFor(599.9);
    EXPECT_EQ(jumps, 0);
    // 600 seconds is the limit itself and already counts as long.
    PauseFor(600);
    EXPECT_EQ(jumps, 1);
    Scenes().SetActiveScene(*Scenes().CreateScene("Scenes_Launcher"));
    PauseFor(6000);
    EXPECT_EQ(jumps, 1);
}

TEST_F(RunningGame, ResetWaitsForBundlesAndTearsDownInOrder) {
    std::vector<std::string> steps;
    const auto record = [&](std::string step) { return [&steps, step] { steps.push_back(step); }; };
    HostWiring& wiring = HostWiring::Get();
    wiring.ResetCameraModule = record("camera");
    wiring.CloseFadeOverlay = record("fade");
    wiring.ClosePanels = record("panels");
    wiring.ResetLoginRecords = record("records");
    const LogListener listener([&](LogLevel, std::string_view message) {
        // Turns the line printed by Game.Clear into a step, and notes whether a bundle was still
        // loading at that moment.
        if (message == "Game.Clear")
            steps.emplace_back(AssetBundleModule::GetInst()->IsLoadingAB() ? "too early" : message);
    });
    RunLua("function Game.Clear() print('Game.Clear') end");
    // Gives Reset something to wait for; without a running load the order of steps would prove
    // nothing about waiting.
    AssetBundleModule::GetInst()->LoadSceneAsync("bgm_battle", [] {});
    ASSERT_TRUE(AssetBundleModule::GetInst()->IsLoadingAB());

    const RoutineHandle reset = StartDetachedRoutine(game->Reset());
    ASSERT_TRUE(RunUntil([&] { return !reset.IsRunning(); }));
    EXPECT_THAT(steps, ElementsAre("camera", "Game.Clear", "fade", "panels", "records"));
    EXPECT_FALSE(GameManager::IsInitialized());
    EXPECT_EQ(LuaManager::GetInst()->GetState(), nullptr);
}

TEST_F(RunningGame, TheSampleSpawnsPooledObjects) {
    RunLuaRoutine(R"(
        local crates = Pools.Load("SupplyCrate")
        local crate = crates:Spawn(Vector3.one, Quaternion.identity)
        assert(crate:GetComponentInChildren(typeof(MeshRenderer)) and crates:UnSpawn(crate))
        Pools.Release(crates)
        Yield()
        assert(not Object.IsAlive(crate))
    )");
}

TEST_F(RunningGame, TheSamplesTimersAndEventsWork) {
    // The game timer adds ding at 0.1 before the other adds dong at 0.2 by way of the host. The
    // cancelled timer would raise an error if it ran.
    RunLuaRoutine(R"(
        local heard = ""
        EventManager.AddListener("Ring", function(word) heard = heard .. word end)
        Timers.After(0.2, function() Util.CallMethod("EventManager", "OnGlobalEvent", "Ring", "dong") end)
        Timers.AfterGameTime(0.1, function() EventManager.Fire("Ring", "ding ") end)
        Timers.Cancel(Timers.After(0.2, error))
        WaitForSeconds(0.3)
        check(heard, "ding dong")
    )");
}

}  // namespace
