/*
 * Drives the scene scheduler through its Lua interface and checks which scenes are shown, which
 * functions ran and what was logged. The fixture boots a client, registers two aliases and gives
 * Lua two helpers: note makes a function that appends a word to the global string events, and go
 * starts a plain switch. Events of "<>" therefore mean that the first function ran before the
 * second, and each of them once. The tests then let frames or seconds pass until the scheduler is
 * no longer busy, and compare. A derived fixture boots with more memory to check how often
 * clean-ups are granted.
 */
#include "core/ui/overlays/ui_fade_in_out_manager.h"
#include "platform/os/device.h"
#include "platform/render/graphics.h"
#include "support/client/client_test.h"
#include "support/render/render_test.h"
#include "world/scenes/scene_scheduler_native.h"

using namespace engine;

namespace {

class SceneSchedulerTest : public UnbootedClientTest {
protected:
    /// With 2048 megabytes every request for a clean-up is granted.
    explicit SceneSchedulerTest(int memoryMegabytes = 2048) {
        // The size is set ahead of Boot, so the client starts with the memory that the test asks
        // for.
        Device::Get().memoryMegabytes = memoryMegabytes;
        Boot();
        // These names are Lua globals because later chunks use them. A switch made by go has no
        // poll function and a time of 0, so nothing but the loading itself holds it up.
        RunLua(R"(
            Scheduler, MEADOW, COURTYARD, events = SceneSchedulerNative, 101, 102, ""
            Scheduler.AddScene(MEADOW, "Demo_Meadow")
            Scheduler.AddScene(COURTYARD, "Demo_Courtyard")
            function note(word) return function() events = events .. word end end
            function go(alias) Scheduler.Goto(alias, note("<"), note(">"), nil, 0) end
        )");
    }

    // A timeout fails the test but, as with any fatal gtest assertion in a helper, returns only
    // from here, so the caller's next lines still run.
    void FinishSwitch() {
        ASSERT_TRUE(RunUntil([] { return !SceneSchedulerNative::IsBusy(); }));
    }
    // The alias is pasted into the chunk as Lua text, so "MEADOW" stands for the global with the
    // value 101.
    void Visit(const std::string& alias) {
        RunLua("go(" + alias + ")");
        FinishSwitch();
    }
    std::string Events() { return Eval("events").AsString(); }
    // A scene that is loaded but hidden counts as not shown: in the first test this is false for
    // Meadow while the scheduler already finds /Meadow/Hero.
    static bool IsShown(std::string_view name) { return static_cast<bool>(GameObject::Find(name)); }
};

TEST_F(SceneSchedulerTest, LoadsFromBundlesBehindTheLoadingPanel) {
    // The poll function counts only the calls between the first and the second function of the
    // switch, and holds the switch open until ready is set.
    RunLua(R"(
        polls, ready = 0, false
        local function poll() if events == "<" then polls = polls + 1 end return ready end
        Scheduler.Goto(MEADOW, note("<"), note(">"), poll, 0.4)
    )");
    ASSERT_TRUE(RunUntil([&] { return Eval("polls == 30").AsBool(); }));
    // The scene is loaded by now, but progress stands at 0.8 and not at 1 as long as the poll
    // function returns false.
    EXPECT_NEAR(SceneSchedulerNative::GetLoadProgress(), 0.8, 1e-4);
    EXPECT_TRUE(IsShown("UI_Loading_Panel"));
    EXPECT_FALSE(IsShown("Meadow"));
    EXPECT_TRUE(SceneSchedulerNative::Find("/Meadow/Hero"));
    RunLua("assert(GameObject.Find('UI_Loading_Panel/Progress'):GetComponent(typeof(UI.Slider)).value > 0.7)");
    SaveFrame(Graphics::Capture(), "Loading");

    RunLua("ready = true");
    FinishSwitch();
    Step();
    EXPECT_EQ(Events(), "<>");
    EXPECT_TRUE(IsShown("Meadow"));
    EXPECT_FALSE(IsShown("UI_Loading_Panel"));
    EXPECT_EQ(Scenes().GetActiveScene().GetName(), "Demo_Meadow");
    EXPECT_FALSE(Scenes().IsLoaded("Loading"));
}

TEST_F(SceneSchedulerTest, ReturnsToALoadedAliasAtOnceOrThroughBlack) {
    Visit("MEADOW");
    Visit("COURTYARD");
    // Both scenes are loaded, so this switch ends inside the call: the checks stand in the same
    // chunk, with no frame in between.
    RunLua("events = '' go(MEADOW) check(events, '<>') check(Scheduler.IsBusy(), false)");
    EXPECT_TRUE(IsShown("Meadow"));
    EXPECT_FALSE(IsShown("Courtyard"));

    // With loading demanded, even a loaded alias is reached by way of a black screen, and 0.3 s in
    // the old scene is still the one shown.
    RunLua("Scheduler.SetNeedLoading(true, true) go(COURTYARD)");
    RunFor(0.3);
    EXPECT_TRUE(IsShown("Meadow"));
    FinishSwitch();
    EXPECT_TRUE(IsShown("Courtyard"));
    // The switch is over while the screen is still near black. The fade back follows it, and its
    // manager is gone a second later.
    EXPECT_THAT(Graphics::Capture().At(667, 375), IsColor(Color::Black(), 20));
    RunFor(1);
    EXPECT_FALSE(UI_FadeInOut_Manager::IsExist());
}

TEST_F(SceneSchedulerTest, ARefusedRequestTakesOverOnlyTheSwitchToItsOwnAlias) {
    // The second request names another alias while the first switch runs, so it is refused and
    // neither of its functions may add a word.
    RunLua("go(MEADOW) Scheduler.Goto(COURTYARD, note('wrong'), note('wrong'), nil, 0)");
    FinishSwitch();
    EXPECT_EQ(Events(), "<>");
    EXPECT_TRUE(log.Has("you can NOT go to the specified scene(102)"));

    // This poll function never returns true, so the switch can't end by itself. The next request
    // has the same alias and takes it over, which is why 'new' is added and 'old' is not.
    RunLua("Scheduler.Goto(COURTYARD, nil, note('old'), function() return false end, 0.5)");
    RunFor(1);
    RunLua("Scheduler.Goto(COURTYARD, nil, note('new'), nil, 0)");
    FinishSwitch();
    EXPECT_EQ(Events(), "<>new");
}

TEST_F(SceneSchedulerTest, ClearingAtAnyFrameOfASwitchLeavesNothingBehind) {
    // Each round clears one frame later than the last, from 0 to 11 frames in, to catch the switch
    // and its clean-up at different stages. The alias is registered anew because the round before
    // ended with ClearScene.
    for (int frames = 0; frames < 12; ++frames) {
        RunLua("Scheduler.AddScene(MEADOW, 'Demo_Meadow') Scheduler.NextGotoGC() go(MEADOW)");
        Step(frames);
        RunLua("Scheduler.ClearScene()");
        // The flags must drop at once, with no frame in between, while the scene and the panel get
        // half a second to go.
        EXPECT_FALSE(SceneSchedulerNative::IsInLoading() || SceneSchedulerNative::IsGCInThisLoading()) << frames;
        RunFor(0.5);
        EXPECT_FALSE(Scenes().IsLoaded("Demo_Meadow") || IsShown("UI_Loading_Panel")) << frames;
    }
    // After twelve broken-off switches a whole one, with its clean-up, must still work.
    RunLua("Scheduler.AddScene(MEADOW, 'Demo_Meadow') Scheduler.NextGotoGC()");
    Visit("MEADOW");
    EXPECT_TRUE(IsShown("Meadow"));
    EXPECT_TRUE(log.Has("[Goto]gcc end"));
    EXPECT_FALSE(Scenes().IsLoaded("_TEMPSCENE_"));
}

TEST_F(SceneSchedulerTest, SurvivesFaultyScripts) {
    // The switch fails before it starts, and the clean-up asked for must not stay marked as part
    // of a loading.
    RunLua("Scheduler.NextGotoGC() go(7)");
    EXPECT_EQ(log.TakeErrors("to-scene(7) is undefined"), 1);
    EXPECT_FALSE(SceneSchedulerNative::IsGCInThisLoading());

    // The same function serves as both callbacks and as the poll, and three errors mean one call
    // of each. A poll that fails thus doesn't hold the switch open or run again.
    RunLua("local function fail() error('boom') end Scheduler.Goto(MEADOW, fail, fail, fail, 0.5)");
    FinishSwitch();
    EXPECT_EQ(log.TakeErrors("boom"), 3);
    EXPECT_TRUE(IsShown("Meadow"));

    // The scheduler is cleared from within its own callback, so the second function must not run
    // afterwards.
    RunLua("Scheduler.Goto(COURTYARD, function() Scheduler.ClearScene() end, note('wrong'), nil, 0)");
    RunFor(1);
    EXPECT_EQ(Events(), "");
    EXPECT_FALSE(SceneSchedulerNative::IsBusy());
}

TEST_F(SceneSchedulerTest, ASceneThatCannotLoadEndsItsSwitchAndTheShownSceneStays) {
    Visit("MEADOW");
    const struct {
        const char* scene;
        const char* cause;  // in the log
    } cases[] = {
        {"Gardn", "there is no bundle gardn.orvo3d"},
        {"props", "its bundle props.orvo3d holds no scene of that name"},
    };
    // Aliases count up from 103, clear of 101 and 102, so each case registers its own.
    for (int alias = 103; const auto& test : cases) {
        SCOPED_TRACE(test.scene);
        RunLua(Format("events = '' Scheduler.AddScene({0}, '{1}') go({0})", alias++, test.scene));
        FinishSwitch();
        Step();
        // Lua gets the same message in both cases; only the log tells the causes apart.
        EXPECT_EQ(Eval("Scheduler.GetFailure()").AsString(), Format("there is no scene {0}", test.scene));
        EXPECT_EQ(Events(), "") << "neither function of the switch runs";
        EXPECT_TRUE(log.Has(test.cause));
        EXPECT_TRUE(IsShown("Meadow"));
        EXPECT_FALSE(IsShown("UI_Loading_Panel"));
        EXPECT_EQ(Scenes().GetActiveScene().GetName(), "Demo_Meadow");
    }
    EXPECT_FALSE(log.Has("[UpdateAssetBundleLoad]")) << "no bundle that the manifest lacks is opened";

    // A later switch that succeeds also clears the failure.
    RunLua("events = ''");
    Visit("COURTYARD");
    EXPECT_EQ(Events(), "<>");
    EXPECT_TRUE(IsShown("Courtyard"));
    EXPECT_TRUE(Eval("Scheduler.GetFailure() == nil").AsBool());
}

// A device with much memory cleans up on request, but at most once in ten minutes.
class LargeMemorySchedulerTest : public SceneSchedulerTest {
protected:
    LargeMemorySchedulerTest() : SceneSchedulerTest(8192) {}

    // Returns the total of clean-ups since the start, not those of this visit. The alias
    // alternates so that each call makes a real switch.
    int CleanUpsAfter(double seconds, bool isRequested) {
        StepBy(seconds);
        if (isRequested) RunLua("Scheduler.NextGotoGC()");
        isInMeadow = !isInMeadow;
        Visit(isInMeadow ? "MEADOW" : "COURTYARD");
        return log.Count("[Goto]gc start");
    }

    bool isInMeadow = false;
};

TEST_F(LargeMemorySchedulerTest, CleansUpOnRequestAtMostOnceInTenMinutes) {
    EXPECT_EQ(CleanUpsAfter(1, true), 0) << "too soon after the start";
    EXPECT_EQ(CleanUpsAfter(600, false), 0) << "the request before was used up";
    // This clean-up starts the ten minutes anew. A request 590 s later falls short of 600 s and is
    // refused, while 11 s more make 601 s and the total rises to 2.
    EXPECT_EQ(CleanUpsAfter(1, true), 1);
    EXPECT_TRUE(log.Has("[SceneSchedulerGCMode.TIME_INTERVAL GC]"));
    EXPECT_EQ(CleanUpsAfter(590, true), 1);
    EXPECT_EQ(CleanUpsAfter(11, true), 2);
}

TEST_F(SceneSchedulerTest, APreloadedAliasIsLoadedHiddenWithEverySwitch) {
    RunLua("Scheduler.SetPreloadScene(COURTYARD)");
    Visit("MEADOW");
    EXPECT_TRUE(Scenes().IsLoaded("Demo_Courtyard"));
    EXPECT_FALSE(IsShown("Courtyard"));
    EXPECT_TRUE(IsShown("Meadow"));

    // The switch to Meadow has loaded Courtyard as well, so even the first visit to it ends inside
    // the call.
    RunLua("events = '' go(COURTYARD) check(events, '<>') check(Scheduler.IsBusy(), false)");
    EXPECT_TRUE(IsShown("Courtyard"));
    EXPECT_FALSE(IsShown("Meadow"));
}

}  // namespace
