/*
 * Checks the Lua side of the client: which scripts may be loaded, calls between C++ and Lua, and
 * what happens when the scripts fail to start. The first tests use the sample client; those on
 * TinyGame write a few small files, so a test can swap one before StartManagers packs and starts
 * them. A start runs Main.lua, its function Main, PreLoad, the game's OnInitOK and EventManager in
 * this order. Reset drops the Lua state, and Init then starts afresh.
 */
#include "app/wiring.h"
#include "binding/core/lua_helper.h"
#include "core/framework/main.h"
#include "core/host_wiring.h"
#include "core/lua/lua_loader.h"
#include "core/ui/overlays/ui_message_box_manager.h"
#include "core/util.h"
#include "launch/string_const.h"
#include "platform/os/files.h"
#include "platform/ui/text/text.h"
#include "support/client/client_test.h"
#include "support/content/test_content.h"

namespace {

using namespace engine;
using namespace OrvoFramework;
using testing::HasSubstr;
using LuaHost = ClientTest;

TEST_F(LuaHost, RefusesServerScriptsByTheNameAsGiven) {
    // The ending after the underscore decides, in either case and below a folder too. The message
    // repeats the name unchanged, so shop_s must not turn into Shop_S.
    for (const char* name : {"Shop_S", "shop_s", "Net/Shop_GS", "Shop_gc", "Shop_LS", "Shop_C2S"}) {
        EXPECT_THAT(ErrorOf(Format("require '{0}'", name)),
                    HasSubstr(Format("can't read {0}: invalid client file", name)));
    }
    EXPECT_THAT(ErrorOf("LuaHelper.GetLuaManager():DoFile('Shop_S.lua')"), HasSubstr("cannot open Shop_S.lua"));
    log.TakeErrors("shop_s");
    log.TakeErrors("Shop_S");
}

TEST_F(LuaHost, CallsFunctionsByNameAndLogsOnlyFailures) {
    RunLua(
        "Shop = { stock = 1, Price = function(count) return count * 3, 'gold' end, Rob = function() error('caught') "
        "end }");
    EXPECT_EQ(Util::CallMethod("Shop", "Price", 2)->at(0).AsInt(), 6);
    // stock is a number, Nowhere does not exist and Rob raises an error. All three give no result,
    // but only the function that ran and failed belongs in the log.
    EXPECT_FALSE(Util::CallMethod("Shop", "stock"));
    EXPECT_FALSE(Util::CallMethod("Nowhere", "Price"));
    EXPECT_FALSE(Util::CallMethod("Shop", "Rob"));
    EXPECT_EQ(log.TakeErrors("caught"), 1);
    // Price returns 3 and gold. A script gets the results as an array counted from 0, so 1 is the
    // second.
    RunLua("check(Util.CallMethod('Shop', 'Price', 1)[1], 'gold')");
}

TEST_F(LuaHost, AScriptMayRestartAndCloseItsOwnMachine) {
    // InitStart is called from inside a function of the machine it replaces, so the old one must
    // live until that function returns, even through a garbage collection. The new machine has
    // neither the callback nor marker, hence one print in three frames.
    RunLua(R"(
        marker = true
        UpdateBeat:Add(function()
            LuaHelper.GetLuaManager():InitStart()
            collectgarbage()
            print("the old machine ran on")
        end)
    )");
    Step(3);
    EXPECT_EQ(log.Count("the old machine ran on"), 1);
    EXPECT_TRUE(Eval("marker").IsNil());

    // A second Close does nothing, and a closed manager runs no script; error() would raise if it
    // did.
    RunLua("local lua = OrvoFramework.LuaHelper.GetLuaManager(); lua:Close(); lua:Close(); lua:DoString('error()')");
    Step();
    EXPECT_FALSE(Util::CallMethod("Game", "Clear"));
}

TEST_F(LuaHost, TheProfilerStartsOnceForEachAttachment) {
    // Within a round the second attach and the second detach change nothing, so two rounds write
    // two profiles. The last attach has no detach and adds none.
    RunLua(R"(
        local lua = LuaHelper.GetLuaManager()
        for _ = 1, 2 do
            lua:AttachProfiler()
            lua:AttachProfiler()
            lua:DetachProfiler()
            lua:DetachProfiler()
        end
        lua:AttachProfiler()
    )");
    EXPECT_EQ(log.Count("Script profile"), 2);
}

TEST_F(LuaHost, TheHelperAnswersScripts) {
    // cheater has seven letters, hence seven signs. GetType wants the full name and gives nothing
    // for the engine's Transform. The zero byte does not end the string, so all 3 bytes arrive.
    // 3661 seconds are 1 hour, 1 minute and 1 second, of which the last is left out.
    RunLua(R"(
        check(LuaHelper.FilterWord("you cheater", "#"), "you #######")
        assert(LuaHelper.IsValidName("Ada7") and not LuaHelper.IsValidName("Ada!") and not LuaHelper.IsValidName("idiot"))
        check(LuaHelper.GetCurTime(), math.floor(LuaHelper.GetTickCount() / 1000))
        check(LuaHelper.GetType("OrvoFramework.LuaManager"), typeof(OrvoFramework.LuaManager))
        assert(LuaHelper.GetGameManager():GetComponent(LuaHelper.GetType("OrvoFramework.TimerManager")))
        assert(not LuaHelper.GetType("OrvoEngine.Transform") and not LuaHelper.GetType("Transform"))
        LuaHelper.OnCallLuaFunc("a\0b", function(bytes) check(#bytes, 3) end)
        check(Util.ConvertSecondToString(3661, true), "01h01m")
        check(OrvoFramework.AppConst.LuaBundleMode, 0)
    )");
    EXPECT_TRUE(log.Has("OnCallLuaFunc length:>>3"));
    LuaHelper::LuaTraceback();
    EXPECT_EQ(log.TakeErrors("stack traceback"), 1);
}

/// The client core on a package of a few scripts and no tables.
class TinyGame : public ScriptChecks {
protected:
    TinyGame() {
        content.Write("resources/ClientConfig.client.json", R"({"IncludeAssetBundle": true})");
        // The scripts write their names into the global order, which thus records the sequence.
        // Main.lua has to come first: it creates the string, and adding to nil would be an error.
        content.Write("scripts/Main.lua", "order = 'Main.lua'; function Main() order = order .. ' Main' end");
        content.Write("scripts/PreLoad.lua", "order = order .. ' PreLoad'");
        content.Write("scripts/Base/Game_C.lua", "Game = { OnInitOK = function() order = order .. ' OnInitOK' end }");
        content.Write("scripts/Base/EventManager.lua", "order = order .. ' EventManager'");
    }
    ~TinyGame() override { log.TakeErrors(""); }  // the missing tables

    // Asks the manager on each call, as a reset closes the state and the next start makes another.
    LuaState& Lua() override { return *LuaManager::GetInst()->GetState(); }

    // The hook for the probe must be in place before LoadResource, whose callback creates the game
    // manager. Waiting for the probe and not for IsInitialized lets this serve failing starts too,
    // since modules start even then.
    void StartManagers() {
        content.Pack();
        WireClient();
        HostWiring::Get().RegisterGameModules += [this](GameManager& game) { game.RegisterGameModule("Probe", probe); };
        ResourceManager::GetInst()->LoadResource(Main::CreateGameManagerObj);
        ASSERT_TRUE(RunUntil([this] { return probe->starts > 0; }));
    }

    void ReturnToLauncher() {
        ResourceManager::GetInst()->ResourceLoadOk = false;  // as every return to the launcher does
        const RoutineHandle reset = StartDetachedRoutine(GameManager::GetInst()->Reset());
        ASSERT_TRUE(RunUntil([&] { return !reset.IsRunning(); }));
    }

    /// The text of the message box on screen; empty when there is none.
    static std::string ShownBox() {
        const Ref<GameObject> content = GameObject::Find("UI_MessageBox_Local/Dialog/Rows/Content");
        return content ? content->GetComponent<Text>()->GetText() : "";
    }
    /// The box that says why the scripts did not start.
    static std::string StartFailureBox(std::string_view fault) {
        return StringConst::GetText(StringConst::kFileFailed) + "\n" + std::string(fault);
    }

    struct Probe : GameModule {
        void OnStart() override { ++starts; }
        int starts = 0;
    };

    TestContent content;
    std::shared_ptr<Probe> probe = std::make_shared<Probe>();
};

TEST_F(TinyGame, RunsItsScriptsInOrderAndChangedOnesAfterAReset) {
    StartManagers();
    EXPECT_EQ(Eval("order").AsString(), "Main.lua Main PreLoad OnInitOK EventManager");
    RunLua("leftOver = true");

    ReturnToLauncher();
    content.Write("scripts/PreLoad.lua", "order = 'Patched'").Pack();
    GameManager::GetInst()->Init();
    ASSERT_TRUE(RunUntil(GameManager::IsInitialized));

    // PreLoad now sets order anew, which wipes what Main.lua and Main wrote before it. leftOver is
    // nil because the state is new, while the modules are not started a second time.
    RunLua("check(order, 'Patched OnInitOK EventManager'); check(leftOver, nil)");
    EXPECT_EQ(log.Count("Register lua type cost time"), 2);
    EXPECT_EQ(probe->starts, 1);
}

TEST_F(TinyGame, StartsItsModulesEvenWhenAScriptFails) {
    content.Write("scripts/PreLoad.lua", "error('bad patch')");
    StartManagers();
    EXPECT_EQ(log.TakeErrors("bad patch"), 1);
    EXPECT_FALSE(GameManager::IsInitialized());
    EXPECT_EQ(Eval("order").AsString(), "Main.lua Main");
}

// One script replaced before the start, and the line that box and log must show for it.
struct FailingStep {
    const char* file;
    const char* script;
    const char* fault;
    bool isStarted;  // only the game's hook may fail without stopping the start
};

class AFailingStep : public TinyGame, public testing::WithParamInterface<FailingStep> {};

TEST_P(AFailingStep, ShowsItsFirstLineInABox) {
    content.Write(GetParam().file, GetParam().script);
    StartManagers();
    EXPECT_EQ(ShownBox(), StartFailureBox(GetParam().fault));
    EXPECT_EQ(log.TakeErrors(GetParam().fault), 1);
    EXPECT_EQ(GameManager::IsInitialized(), GetParam().isStarted);
}

// Lua puts file and line before a message, so an error at the top gives Main.lua:1, and a leading
// line break makes it PreLoad.lua:2. With 0 as second argument error adds no position, which
// leaves the text bare in the last three cases.
INSTANTIATE_TEST_SUITE_P(
    TinyGame, AFailingStep,
    testing::Values(
        FailingStep{"scripts/Main.lua", "error('at the top')", "Main.lua:1: at the top", false},
        FailingStep{"scripts/Main.lua", "function Main() error('in Main') end", "Main.lua:1: in Main", false},
        FailingStep{"scripts/Main.lua", "order = ''", "Main.lua defines no function Main", false},
        FailingStep{"scripts/PreLoad.lua", "\nerror('in PreLoad')", "PreLoad.lua:2: in PreLoad", false},
        FailingStep{"scripts/Base/Game_C.lua", "Game = { OnInitOK = function() error('in the hook') end }",
                    "Base/Game_C.lua:1: in the hook", true},
        FailingStep{"scripts/Base/EventManager.lua", "error('last')", "Base/EventManager.lua:1: last", false},
        // The box takes the first line that has text, and has words of its own for a failure without any.
        FailingStep{"scripts/Main.lua", "error('\\n  \\nthe fault\\nand more', 0)", "the fault", false},
        FailingStep{"scripts/PreLoad.lua", "error('', 0)", "a script failed and gave no message", false},
        FailingStep{"scripts/PreLoad.lua", "error(' \\n', 0)", "a script failed and gave no message", false}));

TEST_F(TinyGame, ASecondTryOfAFailedStartSaysNothingNewAndANewStartSaysItAgain) {
    content.Write("scripts/Main.lua", "function Main()\n    NoSuchFunction(42)\nend");
    StartManagers();
    const std::string fault = "Main.lua:2: attempt to call global 'NoSuchFunction' (a nil value)";
    EXPECT_EQ(ShownBox(), StartFailureBox(fault));
    EXPECT_EQ(log.TakeErrors(fault), 1);
    EXPECT_FALSE(log.Has("starting the scripts")) << "the script's own words";
    UI_MessageBox_Manager::GetInst()->CloseUI();  // as its OK does

    // No reset lies between, so the scripts run again, as the count of 2 shows, but the fault
    // already told stays silent.
    GameManager::GetInst()->Init();  // as the login flow does
    Step(3);
    EXPECT_EQ(log.Count("Register lua type cost time"), 2) << "the second try";
    EXPECT_EQ(log.TakeErrors(fault), 0);
    EXPECT_EQ(ShownBox(), "");

    // After a reset the same fault counts as new, so it is logged and shown again.
    ReturnToLauncher();
    GameManager::GetInst()->Init();
    ASSERT_TRUE(RunUntil([this] { return log.Count("Register lua type cost time") == 3; }));
    Step();
    EXPECT_EQ(log.TakeErrors(fault), 1);
    EXPECT_EQ(ShownBox(), StartFailureBox(fault));
    UI_MessageBox_Manager::GetInst()->CloseUI();

    ReturnToLauncher();
    content.Write("scripts/Main.lua", "order = ''; function Main() end").Pack();
    GameManager::GetInst()->Init();
    ASSERT_TRUE(RunUntil(GameManager::IsInitialized));
    EXPECT_EQ(ShownBox(), "");
}

TEST_F(TinyGame, ASecondTryOfAStartThatFailedInTwoFilesSaysNothingNew) {
    // A failing hook does not stop the start, so EventManager still runs and fails as well: one
    // start, two faults.
    content.Write("scripts/Base/Game_C.lua", "Game = { OnInitOK = function() error('in the hook') end }");
    content.Write("scripts/Base/EventManager.lua", "error('last')");
    StartManagers();
    EXPECT_EQ(log.TakeErrors("Base/Game_C.lua:1: in the hook"), 1);
    EXPECT_EQ(log.TakeErrors("Base/EventManager.lua:1: last"), 1);
    EXPECT_EQ(ShownBox(), StartFailureBox("Base/EventManager.lua:1: last")) << "the later box over the earlier";
    UI_MessageBox_Manager::GetInst()->CloseUI();
    // With the later box closed, the earlier one shows within a frame.
    Step();
    EXPECT_EQ(ShownBox(), StartFailureBox("Base/Game_C.lua:1: in the hook"));
    UI_MessageBox_Manager::GetInst()->CloseUI();

    // If only the last fault were remembered, the two would replace each other and look new on
    // each try, so both must be known.
    for (int start = 2; start <= 3; ++start) {
        SCOPED_TRACE(start);
        GameManager::GetInst()->Init();  // as the login flow does
        ASSERT_TRUE(RunUntil([&] { return log.Count("Register lua type cost time") == start; }));
        Step(3);
        EXPECT_EQ(log.TakeErrors("in the hook"), 0);
        EXPECT_EQ(log.TakeErrors("last"), 0);
        EXPECT_EQ(ShownBox(), "");
    }
}

TEST_F(TinyGame, TheLoaderSearchesAddedBundlesToo) {
    TestContent extra;
    extra.Write("scripts/Extra/Tool.lua", "return 1").Pack();
    Files::Copy(extra.BundleFile("lua_extra.orvo3d"), Util::DataPath() + "lua/lua_extra.orvo3d");
    StartManagers();

    LuaLoader loader;
    EXPECT_FALSE(loader.ReadFile("Extra/Tool"));
    // The name has a capital L while the file lies under lua/, and the loader must find it all the
    // same.
    loader.AddBundle("Lua/lua_extra.orvo3d");
    EXPECT_EQ(loader.ReadFile("Extra/Tool"), ToBytes("return 1"));
}

}  // namespace
