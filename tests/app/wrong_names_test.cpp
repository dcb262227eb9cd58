// The real client given a name that is wrong, as a game maker types it in the second hour: each says so, with the
// name and the script's line, and the game goes on. Beside each, the name that is right.
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <regex>

#include "app/programs.h"
#include "platform/base/format.h"
#include "platform/os/files.h"

namespace {

using namespace programs;
using engine::Format;
using testing::HasSubstr;
using testing::Not;

/// The log line that a routine's script prints when the trial is over.
constexpr const char* kTrialEnds = "The trial ends";

/// How long a packed game takes to start and run a short trial, under load and the sanitizers too.
constexpr auto kStartTime = std::chrono::seconds(60);

/// A Main.lua whose routine waits until the sample's game has started, runs `body`, and logs that the trial ends.
std::string GameThatRuns(std::string_view body) {
    // The body starts at Main.lua:5, so one that opens with a line break has its first statement
    // at Main.lua:6, and the places expected in the tests count on that. When the body raises, its
    // routine ends before the print, and the trial's end is not logged.
    return Format(R"(function Main()
    Debug.Log('My game starts')
    StartCoroutine(function()
        Yield(function() return DynamicResolution.Inst ~= nil end)
{0}
        print('{1}')
    end)
end
)",
                  body, kTrialEnds);
}

/// The first block of code in `language` after the heading of a page of the docs, as a reader would paste it.
std::string DocExample(const std::string& page, const std::string& heading, const std::string& language) {
    const std::filesystem::path docs = std::filesystem::path(SAMPLE_CONTENT) / "../../docs";
    // The line break in front lets a heading at the very top of the page be found too. The search
    // asks for a break on both sides, so "## A panel" does not match a longer heading.
    const std::string text = "\n" + engine::Files::ReadText(docs / page);
    const size_t section = text.find("\n" + heading + "\n");
    const std::string opening = "```" + language + "\n";
    // The next heading does not bound the search: a section with no block in this language gives
    // the block of a later one.
    const size_t start = text.find(opening, section);
    const size_t end = text.find("```", start + opening.size());
    // One check for all three is enough: a search from npos finds nothing, and an end found from a
    // wrapped start is thrown away here. The empty text tells the caller of the miss.
    if (section == std::string::npos || start == std::string::npos || end == std::string::npos) return {};
    return text.substr(start + opening.size(), end - start - opening.size());
}

class WrongNames : public Programs {
protected:
    /// Packs the sample with `files` laid over it, plays it headless until the trial ends, and stops it.
    void Play(const std::vector<std::pair<std::string, std::string>>& files) {
        const pid_t client = Start("orvo-client --headless " + PackContent(files));
        const bool hasEnded = AwaitOutput(kTrialEnds, kStartTime);
        kill(client, SIGINT);
        const auto exitCode = AwaitExit(client, std::chrono::seconds(10));
        // The checks come after the stop, so a trial that never ends still has its client
        // signalled. They return from Play alone, hence the callers' ASSERT_NO_FATAL_FAILURE. An
        // empty exitCode, from a client still running after ten seconds, differs from 0 and fails
        // too.
        ASSERT_TRUE(hasEnded) << output;
        ASSERT_EQ(exitCode, 0) << output;
    }
};

// One game visits four stages: a right one, two whose scene cannot load, and a right one again,
// which shows that the failures do not block what comes after them.
TEST_F(WrongNames, AShowOfASceneThatCannotLoadRaisesAtItsLineAndTheGameStaysOnItsScene) {
    // Format turns the doubled braces into an empty Lua table. Scenes.Show stands on the stage's
    // seventh line, the place expected in the errors below, so nothing may be added above it.
    const std::string stage = R"(-- A stage whose scene's name is {0}.
local Stage = {{}}

function Stage.Enter()
    Debug.Log("To {1}")
    local name = "{1}"
    Scenes.Show(name)
    Debug.Log("In {1}")
end

function Stage.Leave() end

return Stage
)";
    // The active scene's name and the Meadow object are two separate signs of what is shown. The
    // busy flag and the loading panel tell whether a failed load was left half done.
    const char* const tellsTheScene = R"(
        local function go(stage)
            Stages.Go(stage)
            Stages.Wait()
            WaitForSeconds(1)  -- for the loading screen to go
            print(string.format("after %s: %s, busy %s, loading %s, meadow %s", stage,
                OrvoEngine.SceneManagement.SceneManager.GetActiveScene().name, tostring(SceneSchedulerNative.IsBusy()),
                tostring(GameObject.Find("UI_Loading_Panel") ~= nil), tostring(GameObject.Find("Meadow") ~= nil)))
        end
        go("Meadow")
        go("Garden")
        go("Shed")
        go("Courtyard"))";
    // Started here and not through Play, since the error has to come within ten seconds of "To
    // Gardn", and Play returns only after the whole trial.
    const pid_t client =
        Start("orvo-client --headless " +
              PackContent({{"scripts/Main.lua", GameThatRuns(tellsTheScene)},
                           {"scripts/Stages/Meadow.lua", Format(stage, "right", "Demo_Meadow")},
                           {"scripts/Stages/Garden.lua", Format(stage, "one letter short", "Gardn")},
                           {"scripts/Stages/Shed.lua", Format(stage, "that of a bundle which holds no scene", "props")},
                           {"scripts/Stages/Courtyard.lua", Format(stage, "right", "Demo_Courtyard")}}));
    ASSERT_TRUE(AwaitOutput("To Gardn", kStartTime)) << output;
    EXPECT_TRUE(AwaitOutput("there is no scene Gardn", std::chrono::seconds(10))) << "the routine ends\n" << output;
    const bool hasEnded = AwaitOutput(kTrialEnds, kStartTime);
    kill(client, SIGINT);
    ASSERT_TRUE(AwaitExit(client, std::chrono::seconds(10))) << output;
    ASSERT_TRUE(hasEnded) << output;

    EXPECT_THAT(output, HasSubstr("In Demo_Meadow"));
    EXPECT_THAT(output, HasSubstr("after Meadow: Demo_Meadow, busy false, loading false, meadow true"));
    // The first name has no bundle at all, the second has a bundle without a scene; for the script
    // both have to end alike.
    for (const auto& [stageName, scene] : {std::pair("Garden", "Gardn"), std::pair("Shed", "props")}) {
        SCOPED_TRACE(scene);
        EXPECT_EQ(CountOf(output, Format("error   Stages/{0}.lua:7: there is no scene {1}\nstack traceback:", stageName,
                                         scene)),
                  1)
            << output;
        // Show raised, so the line after it in Enter did not run.
        EXPECT_THAT(output, Not(HasSubstr(Format("In {0}", scene))));
        EXPECT_THAT(output,
                    HasSubstr(Format("after {0}: Demo_Meadow, busy false, loading false, meadow true", stageName)))
            << "the scene that was shown stays";
    }
    // The bundle is named in lower case, gardn.orvo3d, while the scene keeps the spelling of the
    // script.
    EXPECT_THAT(output, HasSubstr("[SceneLoad] there is no scene Gardn: there is no bundle gardn.orvo3d, and a scene "
                                  "loads from the bundle of its own name, as bundles/Gardn/Gardn.scene.json does"));
    EXPECT_THAT(output, HasSubstr("[SceneLoad] there is no scene props: its bundle props.orvo3d holds no scene"));
    EXPECT_THAT(output, Not(HasSubstr("[UpdateAssetBundleLoad]"))) << "no bundle is asked for that is not there";
    EXPECT_THAT(output, HasSubstr("after Courtyard: Demo_Courtyard, busy false, loading false, meadow false"))
        << "the next scene that exists shows";
}

TEST_F(WrongNames, ASoundWhoseClipNoBundleHoldsIsLoggedOnceWithItsRowAndClip) {
    std::string table =
        engine::Files::ReadText(std::filesystem::path(SAMPLE_CONTENT) / "tables/client/AudioConfig.json");
    // The last bracket closes the whole table, so the row becomes its last one. The row opens with
    // a comma, so the table must hold another before it. With no bracket at all, insert would
    // throw.
    table.insert(table.rfind(']'),
                 R"(, [204, "a click, misspelt", 0, 0, 0, 100, 0, [{"path": "se_clik", "times": 1, "volume": 100}]])");
    // Row 204 is played three times to show that its warning is not repeated, with row 201 beside
    // it as one whose clip is there.
    ASSERT_NO_FATAL_FAILURE(Play({{"tables/client/AudioConfig.json", table}, {"scripts/Main.lua", GameThatRuns(R"(
        for _ = 1, 3 do
            print("clip", tostring(Audio.Play(204) ~= nil), tostring(Audio.Play(201).clip ~= nil))
            WaitForSeconds(0.5)
        end)")}}));

    // Shows that all three rounds ran, without which a single warning would prove nothing.
    EXPECT_EQ(CountOf(output, "clip\t"), 3) << output;
    EXPECT_EQ(CountOf(output,
                      "warning [AudioManager]sound not loaded: se_clik, of the row 204 of client/AudioConfig; "
                      "the bundle se holds no clip of that name"),
              1)
        << output;
    EXPECT_EQ(CountOf(output, "sound not loaded"), 1) << "the row whose clip is there plays\n" << output;
}

TEST_F(WrongNames, AModelLoadsByItsFilesNameWithOrWithoutItsSuffix) {
    // A whole model in one file: a triangle, whose 3 corners of 3 four-byte floats make the 36
    // bytes of the buffer in the data URI. Its one node has no children, hence the "0 children"
    // expected below.
    const char* const beetle = R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Beetle", "mesh": 0}], "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0],
                       "max": [1, 1, 0]}],
        "bufferViews": [{"buffer": 0, "byteLength": 36}],
        "buffers": [{"byteLength": 36,
                     "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}]})";
    // Seven names are asked for at once, and Beetel gets no callback, so the script waits until at
    // most one answer is missing. Its own limit of 30 s lies below kStartTime, so a further
    // missing answer can be printed as "none" before Play gives up.
    ASSERT_NO_FATAL_FAILURE(Play({{"bundles/props/Beetle.gltf", beetle},
                                  {"bundles/props/BeetleOnALeaf.template.json", R"({"template": "Beetle.gltf"})"},
                                  {"scripts/Main.lua", GameThatRuns(R"(
        local names = { "BeetleOnALeaf", "Beetle.gltf", "Beetle", "beetle", "Tree", "Tree.glb", "Beetel" }
        local answers = {}
        for _, name in ipairs(names) do
            answers[name] = "none"
            ResourceManager.LoadPrefabAsync(name, function(template)
                answers[name] = template and template.name .. " with " .. template.transform.childCount .. " children"
                    or "nil"
            end)
        end
        local giveUp = Time.realtimeSinceStartup + 30
        Yield(function()
            local waiting = 0
            for _, name in ipairs(names) do if answers[name] == "none" then waiting = waiting + 1 end end
            return waiting <= 1 or Time.realtimeSinceStartup > giveUp  -- the wrong name is never answered
        end)
        for _, name in ipairs(names) do print("template", name, answers[name]) end)")}}));

    // The tab after the name keeps Beetle apart from Beetle.gltf. However it is asked for, the
    // template bears the file's name without the suffix. The number of Tree's children is left
    // open.
    for (const char* answer : {"BeetleOnALeaf\tBeetleOnALeaf with 0 children", "Beetle.gltf\tBeetle with 0 children",
                               "Beetle\tBeetle with 0 children", "beetle\tBeetle with 0 children", "Tree\tTree with",
                               "Tree.glb\tTree with", "Beetel\tnone"}) {
        EXPECT_THAT(output, HasSubstr(Format("template\t{0}", answer)));
    }
    // Counted without a name, so that a report on one of the six right names would show as a
    // second.
    EXPECT_EQ(CountOf(output, "[LoadPrefabAsync]no this prefab:"), 1) << output;
    EXPECT_THAT(output, HasSubstr("[LoadPrefabAsync]no this prefab:Beetel"));
}

// Four calls of CreatePanel open two panels: the second call meets a panel that is open, and the
// fourth follows the third at once, with no yield between them.
TEST_F(WrongNames, ASecondPanelOfANameThatIsOpenSaysWhereAndWhatToDoAndItsCallbackDoesNotRun) {
    const std::string window = DocExample("ui.md", "## A panel", "json");
    // Pins the size on which the area printed at the end depends, and catches a block that was not
    // found, whose text would be empty.
    ASSERT_THAT(window, HasSubstr("\"size\": [480, 400]"));
    ASSERT_NO_FATAL_FAILURE(
        Play({{"bundles/ui/garden/UI_Garden_Panel.template.json", window},
              {"scripts/Panels/Garden.lua", R"(-- The garden's window, opened again as a second tap would.
local PanelManager = OrvoFramework.PanelManager
local Garden = { opened = 0 }
local function onOpened(self, panel) self.opened, self.panel = self.opened + 1, panel end

function Garden.OpenTwice()
    PanelManager.CreatePanel("UI_Garden_Panel", onOpened, Garden)
    Yield(function() return Garden.panel ~= nil end)
    PanelManager.CreatePanel("UI_Garden_Panel", onOpened, Garden)
    WaitForSeconds(0.5)
    PanelManager.ClosePanelUI(Garden.panel)
    Yield()
    PanelManager.CreatePanel("UI_Garden_Panel", onOpened, Garden)
    PanelManager.CreatePanel("UI_Garden_Panel", onOpened, Garden)
    Yield(function() return Garden.opened == 2 end)
    WaitForSeconds(0.5)  -- for an answer to the last call, which would come with the one before
end

return Garden
)"},
              {"scripts/Main.lua", GameThatRuns(R"(
        local Garden = require("Panels.Garden")
        Garden.OpenTwice()
        local area = Garden.panel.transform.rect
        print("opened", Garden.opened, "area", area.width, area.height))")}}));

    // Garden.opened counts callbacks, so a refused call that ran its own would make it 3 or 4.
    EXPECT_THAT(output, HasSubstr("opened\t2\tarea\t480\t400")) << "once, and once more after its close";
    // The places of the second and fourth call in Garden.lua. They tell the two errors apart, so
    // each is expected once.
    for (int line : {9, 14}) {
        EXPECT_EQ(
            CountOf(output, Format("error   UI_Garden_Panel panel has existed that can NOT create again: there is "
                                   "one panel of a name at a time, so CreatePanel at Panels/Garden.lua:{0} made "
                                   "none and its callback does not run; close the open one first with "
                                   "PanelManager.ClosePanelUI, or use it as it is",
                                   line)),
            1)
            << output;
    }
    EXPECT_EQ(CountOf(output, "panel has existed"), 2) << output;
    EXPECT_THAT(output, Not(HasSubstr("is 0 x 0")));
}

TEST_F(WrongNames, TheExamplesOfTheUIPagesRunAsWrittenAndAPanelOfNoAreaIsLogged) {
    const std::string pasted = DocExample("panels.md", "# Panels and overlays", "lua");
    ASSERT_THAT(pasted, HasSubstr("CreatePanel(\"UI_Shop_Panel\""));
    // The pasted code runs first in the same routine, and its window is closed through the
    // button's onClick. Each later panel is awaited before the next is made, so a callback that
    // never runs keeps the trial from ending, and Play fails.
    ASSERT_NO_FATAL_FAILURE(
        Play({{"bundles/ui/garden/UI_Garden_Panel.template.json", DocExample("ui.md", "## A panel", "json")},
              {"bundles/ui/garden/UI_Flat_Panel.template.json",
               R"({"RectTransform": {"size": [0, 0]}, "children": [{"name": "Close", "Image": {}}]})"},
              {"scripts/Main.lua", GameThatRuns(pasted + R"(
        local close = nil
        Yield(function() close = GameObject.Find("UI_Shop_Panel/Window/Close") return close ~= nil end)
        close:GetComponent(typeof(OrvoEngine.UI.Button)).onClick:Invoke()
        Yield()
        print("shop open after its close:", tostring(GameObject.Find("UI_Shop_Panel") ~= nil))
        for _, name in ipairs({ "UI_Garden_Panel", "UI_Flat_Panel" }) do
            local isOpen = false
            OrvoFramework.PanelManager.CreatePanel(name, function(self, panel)
                print("rectangle", name, panel.transform.rect.width, panel.transform.rect.height)
                isOpen = true
            end, {})
            Yield(function() return isOpen end)
        end)")}}));

    EXPECT_THAT(output, HasSubstr("shop open after its close:\tfalse"));
    EXPECT_THAT(output, Not(HasSubstr("attempt to index")));
    EXPECT_THAT(output, HasSubstr("rectangle\tUI_Garden_Panel\t480\t400"));
    // A panel with no area still opens and runs its callback; it is warned about, not refused.
    EXPECT_THAT(output, HasSubstr("rectangle\tUI_Flat_Panel\t0\t0"));
    // The garden's panel was opened as well, so a single warning shows that a panel with an area
    // gets none.
    EXPECT_EQ(CountOf(output, "is 0 x 0"), 1) << output;
    EXPECT_THAT(output,
                HasSubstr("warning [PanelManager]the panel UI_Flat_Panel is 0 x 0, so only what reaches outside "
                          "it shows; dock its root \"Fill\", or give it a size"));
}

TEST_F(WrongNames, TheSamplesPanelRaisesAWrongPathAtTheLineOfThePanelsScript) {
    // In OnOpen the two calls inside pcall let it go on, while the last, at Pond.lua:9, is not
    // caught and ends it, so it has to stay last. Play's check of the trial's end shows that Wait
    // returns even so.
    ASSERT_NO_FATAL_FAILURE(
        Play({{"bundles/ui/garden/UI_Garden_Panel.template.json", DocExample("ui.md", "## A panel", "json")},
              {"scripts/Panels/Pond.lua",
               R"(-- The garden's window as a maker writes it first, with paths that are not there.
local Pond = Panel.Define("UI_Garden_Panel")

function Pond:OnOpen()
    self:BindClick("Close", self.Close)
    print("a text:", select(2, pcall(function() self:SetText("Close", "Shut") end)))
    print("a child:", select(2, pcall(function() self:Get("Window/Title", OrvoEngine.UI.Text) end)))
    print("found:", self:Find("List/Rows").name)
    self:BindClick("Window/Close", self.Close)
end

return Pond
)"},
              {"scripts/Main.lua", GameThatRuns(R"(
        local Pond = require("Panels.Pond")
        Pond:Open():Wait()
        Pond:Close()
        print("a closed panel:", select(2, pcall(function() Pond:Find("Close") end))))")}}));

    // Close exists, since the BindClick before it raised nothing, but it holds no text. A wrong
    // component is thus told apart from a missing child, which the next check covers.
    EXPECT_THAT(output, HasSubstr("a text:\tPanels/Pond.lua:6: UI_Garden_Panel's Close has no OrvoEngine.UI.Text"));
    EXPECT_THAT(output, HasSubstr("a child:\tPanels/Pond.lua:7: UI_Garden_Panel has no Window/Title"));
    EXPECT_THAT(output, HasSubstr("found:\tRows")) << "a path that is there";
    // The panel's OnOpen runs in its callback, whose error is the callback's.
    EXPECT_EQ(CountOf(output,
                      "error   script function: Panels/Pond.lua:9: UI_Garden_Panel has no Window/Close\n"
                      "stack traceback:"),
              1);
    // The body's first statement is at Main.lua:6, which puts the Find after the close at 9.
    EXPECT_THAT(output, HasSubstr("a closed panel:\tMain.lua:9: UI_Garden_Panel is not open"));
    // The pattern cannot cross a line break, so the tracebacks below an error may still name
    // Base/Panel.lua.
    EXPECT_FALSE(std::regex_search(output, std::regex("(error   |\t[a-z ]+:\t)[^\n]*Base/Panel\\.lua")))
        << "no error names the sample's own file on its first line";
}

TEST_F(WrongNames, ADataFolderThatIsAFileIsNamedAsOne) {
    folder.Write("notes.txt", "my notes");
    EXPECT_EQ(Run("orvo-client --headless --data notes.txt"), 1) << output;
    // Compares the whole output, so the client has to stop before it logs anything else. The
    // option gave a relative name, and the message gives the path in the test's folder.
    EXPECT_EQ(output, Format("orvo-client: the data folder {0} is a file; --data names the folder where downloads and "
                             "settings go, which the client makes when it is missing\n",
                             (folder / "notes.txt").string()));
    EXPECT_EQ(folder.Read("notes.txt"), "my notes");

    // Here the file stands where a parent folder should be, so the data folder is missing but
    // cannot be made, which is another message than the one above.
    EXPECT_EQ(Run("orvo-client --headless --data notes.txt/data"), 1) << output;
    EXPECT_THAT(output, HasSubstr("cannot be made"));

    const pid_t client = Start("orvo-client --headless --data data");
    EXPECT_TRUE(AwaitOutput("Splash show", kStartTime)) << "a folder, made as it is missing\n" << output;
    kill(client, SIGINT);
    EXPECT_EQ(AwaitExit(client, std::chrono::seconds(10)), 0) << output;
    EXPECT_THAT(output, Not(HasSubstr("FileList")));
}

}  // namespace
