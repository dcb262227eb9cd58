/*
 * Runs the script runner, the packer and the client as whole processes and judges them by exit
 * code and printed text. Many tests write scripts or tables into the fixture's folder, lay them
 * over the sample with orvo-pack and run the package that comes out. A client in the background is
 * started, awaited until a known line shows how far it has come, then signalled or cut off, and
 * its end awaited before the final checks, as AwaitExit reads the output afresh. Many expected
 * messages hold line numbers, so a line added to a script or table here shifts them.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <regex>
#include <thread>

#include "app/programs.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"
#include "support/render/virtual_display.h"

namespace {

using namespace programs;
using engine::Format;
using testing::HasSubstr;
using testing::Not;

TEST_F(Programs, TheRunnerReportsHowAScriptEnded) {
    // Lua's print puts a tab between its arguments, hence the tab in the expected text. Without a
    // global Game the second argument would print as nil, so the line also shows that the game's
    // scripts are loaded.
    folder.Write("waits.lua", "WaitForSeconds(2); print('waited in', Game and 'the game')");
    EXPECT_EQ(Run("script-runner waits.lua"), 0) << output;
    EXPECT_THAT(output, HasSubstr("waited in\tthe game"));

    folder.Write("fails.lua", "Yield()\nerror('out of luck')");
    EXPECT_EQ(Run("script-runner --from-start --real-time fails.lua"), 1);
    EXPECT_THAT(output, HasSubstr("fails.lua:2: out of luck\nstack traceback:"));

    // The script closes the Lua manager under itself and then yields, so it never comes to its
    // end; that must count as a failure and not as a script that finished.
    folder.Write("closes.lua", "LuaHelper.GetLuaManager():Close(); Yield()");
    EXPECT_EQ(Run("script-runner closes.lua"), 1);
}

TEST_F(Programs, TheRunnerListsTheBindings) {
    ASSERT_EQ(Run("script-runner --list-bindings"), 0) << output;
    // A row has four cells parted by tabs: the owner, the name, the kind, and a value that is
    // empty for what is neither constant nor enum. The line break in the text pins the row's end,
    // so a value where none belongs would not match.
    for (const char* row : {"OrvoEngine.Transform\tposition\treadwrite\t\n", "OrvoEngine.Vector3\tNew\tfunction\t\n",
                            "OrvoFramework.Util\tDataPath\tread\t\n", "OrvoFramework.AppConst\tOffline\tconstant\t2\n",
                            "PoolRootType\tSKILL\tenum\t1\n"}) {
        // A plain find keeps a failure short: it names the row, where a matcher would print the
        // whole list.
        EXPECT_TRUE(output.find(row) != std::string::npos) << row;
    }
}

TEST_F(Programs, ThePackerNamesTheContentFolderOfEachFaultAsItWasGiven) {
    folder.Write("my_content/scripts/Main.lua", "function Main()\n\n    Debug.Log('started'\nend\n");
    folder.Write("my_content/tables/normal/BadWords.json", R"([["id", "string"], [1, "cheater"],
                                                               ["two", "idiot"]])");

    EXPECT_EQ(Run(Format("orvo-pack --key key.pem '{0}' '{1}' my_content out", SAMPLE_CONTENT, SAMPLE_ART)), 1)
        << output;
    // Looks at the start of the output or just after a line break, so that a path with anything
    // before it, such as an absolute folder, does not pass for the one given on the command line.
    const auto hasLineThatStarts = [&](const std::string& start) {
        return output.starts_with(start) || output.find("\n" + start) != std::string::npos;
    };
    EXPECT_TRUE(hasLineThatStarts("my_content/scripts/Main.lua:4: ')' expected (to close '(' at line 3) near 'end'"))
        << output;
    EXPECT_TRUE(hasLineThatStarts("my_content/tables/normal/BadWords.json:2: the id \"two\" is no 32-bit whole"))
        << output;
    EXPECT_TRUE(hasLineThatStarts("Nothing was packed.")) << output;
    // A pack that fails must not leave even an empty output folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "out"));
}

TEST_F(Programs, ThePackerRefusesWhatTheClientCannotRunEachFaultOnceAtItsCause) {
    const std::string sample = Format("'{0}' '{1}'", SAMPLE_CONTENT, SAMPLE_ART);
    // Splits `output` anew at each call, so it gives the lines of the latest Run. As the output
    // ends with a line break, the last element is an empty text.
    const auto lines = [&] { return engine::Split(output, '\n'); };
    // The sample packs, and without a warning.
    ASSERT_EQ(Run(Format("orvo-pack --key key.pem {0} sample_out", sample)), 0) << output;
    // The counterpart to the warning at this test's end: it must come from the table laid over the
    // sample, not from the sample.
    EXPECT_THAT(output, Not(HasSubstr("warning"))) << output;

    // Alone, a folder of one's own lacks what the client starts from.
    folder.Write("alone/scripts/Main.lua", "function Main() end\n");
    EXPECT_EQ(Run("orvo-pack --key key.pem alone out"), 1) << output;
    // Compares the whole output, so that any further line, such as a second fault that follows
    // from the first, fails the test.
    EXPECT_EQ(
        output,
        "alone has no launcher scene (resources/Scenes_Launcher.scene.json), which the client needs to start; lay "
        "the folder over sample/content, as in: orvo-pack sample/content build/release/sample_art alone out\n"
        "Nothing was packed.\n");

    // A picture that is not whole is one fault, not one for each file that shows it.
    const std::string picture =
        engine::Files::ReadText(std::filesystem::path(SAMPLE_ART) / "bundles/art/effects/Spark.png");
    // The first half of the bytes, so the file begins as the real picture does and then breaks
    // off. It has the path of the sample's own picture and so takes its place for whatever shows
    // it.
    folder.Write("broken/bundles/art/effects/Spark.png", picture.substr(0, picture.size() / 2));
    EXPECT_EQ(Run(Format("orvo-pack --key key.pem {0} broken out", sample)), 1) << output;
    EXPECT_EQ(output, "broken/bundles/art/effects/Spark.png: the picture is damaged\nNothing was packed.\n");

    // Each fault once, with its line and column and why, bundle by bundle.
    folder.Write("faults/scripts/Town/Cafe.lua", "function Cafe()\n    Debug.Log('Caf\xE9 is closed')\nend\n");
    folder.Write("faults/tables/normal/Big.json", "[[\"id\", \"price\"],\n[1, 1e400]]");
    folder.Write("faults/tables/normal/Comma.json", "[[\"id\", \"price\"],\n[1, 2],\n[2, 3],\n]");
    folder.Write("faults/tables/normal/Empty.json", "");
    // The first id is the greatest unsigned 64-bit number and the second no longer fits 64 bits.
    // Both must come back digit for digit in the message, not rounded as a double would be.
    folder.Write("faults/tables/normal/Ids.json",
                 "[[\"id\", \"name\"],\n[18446744073709551615, \"a\"],\n[99999999999999999999, \"b\"]]");
    folder.Write("faults/tables/normal/TownNpc.json", R"([["id", "name", "model", "has_news", "lines"],
        [1, "Old Rowan", "Sage", true, ["Welcome!"]],
        [2, "Mabel", false, ["Apples!"]]])");
    // The 32 base64 characters stand for 24 bytes, 3 for every 4 characters, which is half of the
    // stated 48.
    folder.Write("faults/bundles/props/Tri.gltf",
                 R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 48,
                     "uri": "data:application/octet-stream;base64,AAECAwQFBgcICQoLDA0ODxAREhMUFRYX"}]})");
    EXPECT_EQ(Run(Format("orvo-pack --key key.pem {0} faults out", sample)), 1) << output;
    // The order counts: tables by name, then the script, then the bundle, then the closing line
    // and the empty text after the last line break. In Cafe.lua the bad byte is at column 19,
    // after 4 blanks, the 10 characters of "Debug.Log(", the quote and "Caf".
    EXPECT_THAT(
        lines(),
        testing::ElementsAre(
            "faults/tables/normal/Big.json: invalid JSON at line 2, column 5: a number too large for JSON to hold",
            "faults/tables/normal/Comma.json: invalid JSON at line 3, column 7: a comma before ']', where JSON "
            "takes none",
            "faults/tables/normal/Empty.json: it is empty, where JSON was expected",
            "faults/tables/normal/Ids.json:2: the id 18446744073709551615 is no 32-bit whole number, as a "
            "table's ids are unless all are texts",
            "faults/tables/normal/Ids.json:3: the id 99999999999999999999 is no 32-bit whole number, as a "
            "table's ids are unless all are texts",
            "faults/tables/normal/TownNpc.json:3: the row has 4 cells for 5 titles",
            "faults/scripts/Town/Cafe.lua:2:19: the byte 0xE9 is no part of a UTF-8 character; the client reads "
            "scripts and tables as UTF-8, so save the file as UTF-8",
            "faults/bundles/props/Tri.gltf: buffer 0 is 48 bytes long, but its data: address holds 24 bytes",
            "Nothing was packed.", ""));

    // A long list ends with how many more there are.
    std::string rows = R"([["id", "name"])";
    for (int row = 0; row < 100'000; ++row) rows += ",\n[0.5, \"x\"]";
    folder.Write("many/tables/normal/Words.json", rows + "]");
    EXPECT_EQ(Run(Format("orvo-pack --key key.pem {0} many out", sample)), 1);
    // Twenty faults, the line that counts the rest, "Nothing was packed." and the empty text after
    // the last line break make 23. Of 100,000 faults that leaves 99,980 for the count.
    ASSERT_EQ(lines().size(), 23U) << output;
    EXPECT_EQ(lines()[19],
              "many/tables/normal/Words.json:21: the id 0.5 is no 32-bit whole number, as a table's ids "
              "are unless all are texts");
    EXPECT_EQ(lines()[20], "... and 99980 more faults");
    EXPECT_FALSE(std::filesystem::exists(folder / "out"));

    // A table laid over the sample's without a column that the sample's scripts read packs, with a warning.
    folder.Write("mine/tables/normal/TownNpc.json", R"([["id", "name", "has_news", "lines"],
        [1, "Old Rowan", true, ["Welcome!"]]])");
    EXPECT_EQ(Run(Format("orvo-pack --key key.pem {0} mine out", sample)), 0) << output;
    EXPECT_EQ(lines()[0], Format("mine/tables/normal/TownNpc.json:1: warning: the table lacks the column \"model\", "
                                 "which {0}/tables/normal/TownNpc.json under it has; a script that reads that column "
                                 "gets nil",
                                 SAMPLE_CONTENT));
    EXPECT_THAT(lines()[1], testing::StartsWith("Packed "));
}

TEST_F(Programs, TheClientNamesAMissingPackage) {
    // Run waits without a limit, so this relies on the client ending by itself when the package is
    // missing.
    EXPECT_EQ(Run("orvo-client --headless --package nowhere --data data"), 1);
    EXPECT_THAT(output, HasSubstr("there is no game package at"));
}

/// Waits for the message box, gives the login flow's second try its time, and prints what the box says.
constexpr const char* kReadsTheBox = R"(
    local content
    for _ = 1, 600 do
        content = OrvoEngine.GameObject.Find("UI_MessageBox_Local/Dialog/Rows/Content")
        if content then break end
        Yield()
    end
    assert(content, "no message box came")
    WaitForSeconds(3)
    print("The box says [" .. content:GetComponent(typeof(OrvoEngine.UI.Text)).text .. "]")
)";

TEST_F(Programs, AStartThatFailsSaysWhereInAMessageBox) {
    // The first, second and fourth faults stop the start, which the login flow then tries once
    // more, so the opening line is logged twice; after the one in OnInitOK the start goes on, so
    // once. In the last case, level 0 keeps error from adding a position, and the text begins with
    // a line break: the box skips the empty first line, while the log keeps it.
    const struct {
        const char* name;
        const char* file;
        const char* script;
        const char* fault;
        int starts;                    // the login flow tries again a start that stopped
        const char* logged = nullptr;  // how the log begins the fault, when not with the box's line
    } cases[] = {
        {"a call of nothing in Main()", "Main.lua",
         "function Main()\n    Debug.Log('My game starts')\n    NoSuchFunction(42)\nend",
         "Main.lua:3: attempt to call global 'NoSuchFunction' (a nil value)", 2},
        {"a fault at the top of Main.lua", "Main.lua",
         "Debug.Log('My game starts')\nlocal settings\nsettings.volume = 1\nfunction Main() end",
         "Main.lua:3: attempt to index local 'settings' (a nil value)", 2},
        {"a fault in Game.OnInitOK, after which the start goes on", "Base/Game_C.lua",
         "Game = {}\nfunction Game.OnInitOK()\n    Debug.Log('My game starts')\n    Debug.Log(#Game.features)\nend",
         "Base/Game_C.lua:4: attempt to get length of field 'features' (a nil value)", 1},
        {"a fault whose first line is empty", "Main.lua",
         "function Main()\n    Debug.Log('My game starts')\n    error('\\nthe fault', 0)\nend", "the fault", 2,
         "\nthe fault"},
    };
    folder.Write("reads_the_box.lua", kReadsTheBox);
    for (int number = 0; const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The number is raised only in the next line, so a case's content and output folders share
        // it, and no case packs over another's files.
        const std::string content = Format("content{0}", number);
        const std::string out = Format("out{0}", number++);
        folder.Write(content + "/scripts/" + test.file, test.script);
        ASSERT_EQ(Run(Format("orvo-pack --key key.pem '{0}' '{1}' {2} {3}", SAMPLE_CONTENT, SAMPLE_ART, content, out)),
                  0)
            << output;
        // An exit code of 0 means that reads_the_box.lua found the box and got through its assert.
        // The fault in the game's own scripts does not show in the code, only in the box and the
        // log.
        ASSERT_EQ(Run(Format("script-runner --from-start --package {0}/package --mirror 'file://{1}/{0}/mirror/' "
                             "reads_the_box.lua",
                             out, folder.Path().string())),
                  0)
            << output;

        EXPECT_THAT(output, HasSubstr(Format("The box says [{0}\n{1}]", kFileFailed, test.fault)));
        EXPECT_EQ(CountOf(output, "My game starts"), test.starts) << output;
        // The traceback must follow the fault directly. Where the box's text differs from the
        // logged one, `logged` takes its place.
        EXPECT_EQ(CountOf(output, Format("error   {0}\nstack traceback:", test.logged ? test.logged : test.fault)), 1)
            << output;
        // One box and one logged error in all, even in the cases where the start ran twice and
        // failed both times.
        EXPECT_EQ(CountOf(output, "[MessageBox]"), 1) << output;
        EXPECT_EQ(CountOf(output, "error "), 1) << output;
    }
}

TEST_F(Programs, TheClientNamesTheTableRowAndColumnOfACellOfTheWrongKind) {
    // Where the other rows have a text, the row with id 2 has a boolean in "from". The packer lets
    // it through, as the exit code of 0 below shows, so it falls to the reader of the table to
    // name the place.
    folder.Write("content/tables/normal/CodeRanges.json", R"([
        ["id", "from", "to"],
        [1, "0x0030", "0x0039"],
        [2, true, "0x005A"]
    ])");
    // Does nothing itself, but keeps the run going while the game starts and reads its tables.
    folder.Write("waits.lua", "WaitForSeconds(3)");
    ASSERT_EQ(Run(Format("orvo-pack --key key.pem '{0}' '{1}' content out", SAMPLE_CONTENT, SAMPLE_ART)), 0) << output;
    ASSERT_EQ(Run(Format("script-runner --from-start --package out/package --mirror 'file://{0}/out/mirror/' waits.lua",
                         folder.Path().string())),
              0)
        << output;

    EXPECT_EQ(
        CountOf(output, R"(Cast boolean to string : true, in tables/normal/CodeRanges.json at id 2, column "from")"), 1)
        << output;
}

TEST_F(Programs, ASecondClientOnADataFolderInUseEndsAtOnceAndLeavesTheFirstAlone) {
    const pid_t first = Start("orvo-client --headless --data data");
    ASSERT_TRUE(AwaitOutput("Splash show", std::chrono::seconds(60))) << output;

    // Kept to show later that the first client's output only grew. The second client is not
    // started with Run, whose redirection would empty the file that the first is still writing; it
    // prints to "second" instead.
    const std::string firstOutput = output;
    const std::string data = (folder / "data").string();
    const auto started = Clock::now();
    // Bounded, since a second client that is let in runs on.
    const int code = std::system(Format("cd '{0}' && timeout 20 '{1}/orvo-client' --headless --data data >second 2>&1",
                                        folder.Path(), engine::Roots::Program())
                                     .c_str());
    // timeout gives 124 when it has to step in, so a 1 is the client's own refusal.
    EXPECT_EQ(WEXITSTATUS(code), 1) << folder.Read("second");
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(10)) << "at once";
    EXPECT_THAT(folder.Read("second"), HasSubstr("another client is using the data folder " + data));

    // With WNOHANG, 0 means that the child has not ended. Nothing is reaped here, so AwaitExit can
    // still collect its exit code.
    EXPECT_EQ(waitpid(first, nullptr, WNOHANG), 0) << "the first still runs";
    kill(first, SIGINT);
    const auto ended = AwaitExit(first, std::chrono::seconds(10));
    ASSERT_TRUE(ended) << "the first client was still running\n" << output;
    EXPECT_EQ(*ended, 0) << output;
    EXPECT_TRUE(output.starts_with(firstOutput)) << output;
    EXPECT_THAT(output, Not(HasSubstr("another client"))) << "the first client went on untouched";
}

TEST_F(Programs, AClientKilledOnItsDataFolderLeavesNoLockBehind) {
    const pid_t killed = Start("orvo-client --headless --data data");
    ASSERT_TRUE(AwaitOutput("Splash show", std::chrono::seconds(60))) << output;
    kill(killed, SIGKILL);
    // 128 + 9 shows that the client died of the signal and had no chance to tidy up. The wait also
    // makes sure that it is gone before the next one starts.
    EXPECT_EQ(AwaitExit(killed, std::chrono::seconds(10)), 128 + SIGKILL);
    // Start returns right after the fork, perhaps before its shell has emptied the file, and
    // AwaitOutput could then find the old "Splash show".
    folder.Write("output", "");  // so that the killed client's lines are not taken for the next one's

    const pid_t next = Start("orvo-client --headless --data data");
    EXPECT_TRUE(AwaitOutput("Splash show", std::chrono::seconds(60))) << output;
    kill(next, SIGINT);
    EXPECT_EQ(AwaitExit(next, std::chrono::seconds(10)), 0) << output;
    EXPECT_THAT(output, Not(HasSubstr("another client")));
}

TEST_F(Programs, TheClientNamesAColumnThatAScriptReadsAndTheTableLacks) {
    folder.Write("Town/Reads.lua", R"(local npcs = Tables.Get("normal/TownNpc")
        for _, npc in ipairs(npcs) do
            print("npc", npc.name, npc.model, npc.has_news)
        end
        print("read", npcs[1].model)
    )");
    const std::string missing =
        R"(the table tables/normal/TownNpc.json has no column "model", read at Town/Reads.lua:3)";

    // First on the sample's own table, to show that the script reads the column without complaint
    // where it exists.
    ASSERT_EQ(Run("script-runner Town/Reads.lua"), 0) << output;
    EXPECT_THAT(output, HasSubstr("npc\tOld Rowan\tSage\ttrue")) << "the sample's table has the column";
    EXPECT_THAT(output, Not(HasSubstr("has no column")));

    // Without "model" in the titles, but with "has_news", whose cell is null for Mabel. Both read
    // as nil in the script, and only the column that is not there may be reported.
    folder.Write("content/tables/normal/TownNpc.json", R"([
        ["id", "name", "has_news", "lines"],
        [1, "Old Rowan", true, ["Welcome to Brookhaven!"]],
        [2, "Mabel", null, ["Apples! Fresh apples!"]]
    ])");
    ASSERT_EQ(Run(Format("orvo-pack --key key.pem '{0}' '{1}' content out", SAMPLE_CONTENT, SAMPLE_ART)), 0) << output;
    ASSERT_EQ(Run(Format("script-runner --package out/package --mirror 'file://{0}/out/mirror/' Town/Reads.lua",
                         folder.Path().string())),
              0)
        << output;
    EXPECT_THAT(output, HasSubstr("npc\tMabel\tnil\tnil\n")) << "an empty cell of a column that the table has";
    EXPECT_EQ(CountOf(output, "error   " + missing), 1) << output;
    EXPECT_EQ(CountOf(output, "has no column"), 1) << output;
}

TEST_F(Programs, TheClientEndsWhenItsDisplayGoesAway) {
    // Made before the client, which runs without --headless here and needs a display to open its
    // window on.
    VirtualDisplay display;
    const pid_t client = Start("orvo-client --data data");
    ASSERT_TRUE(AwaitOutput("Splash show", std::chrono::seconds(60))) << output;
    std::this_thread::sleep_for(std::chrono::seconds(1));  // frames go on being drawn into the window

    display.End();
    // Without a watch on the display, the drivers may draw into the closed connection for most of a minute.
    const auto ended = AwaitExit(client, std::chrono::seconds(10));
    ASSERT_TRUE(ended) << "the client was still running\n" << output;
    // A stop by signal ends with 0, as other tests here check; the loss of the display must count
    // as a failure.
    EXPECT_EQ(*ended, 1) << output;
    EXPECT_THAT(output, HasSubstr("error   the display :"));
    EXPECT_THAT(output, HasSubstr("has gone away, so the game ends"));
    EXPECT_THAT(output, Not(HasSubstr("X connection"))) << "Xlib's own message, which comes with its exit";
    EXPECT_THAT(output, Not(HasSubstr("XIO")));
}

TEST_F(Programs, TheClientsWindowFitsAScreenSmallerThanIt) {
    const VirtualDisplay display({1280, 1024});
    const pid_t client = Start("orvo-client --data data");
    ASSERT_TRUE(AwaitOutput("Splash show", std::chrono::seconds(60))) << output;

    // Of 1334 x 750, scaled down to the screen's width and centred.
    const std::string place = Ask("xdotool search --name '^Orvo$' getwindowgeometry --shell");
    // 1280 / 1334 scales the height of 750 to 719.6, rounded to 720, and (1024 - 720) / 2 leaves
    // 152 above the window. The line break before X holds because xdotool prints the window's id
    // first.
    EXPECT_THAT(place, HasSubstr("\nX=0\nY=152\nWIDTH=1280\nHEIGHT=720\n"));

    kill(client, SIGINT);
    const auto ended = AwaitExit(client, std::chrono::seconds(10));
    ASSERT_TRUE(ended) << "the client was still running\n" << output;
    EXPECT_EQ(*ended, 0) << output;
}

TEST_F(Programs, AStopEndsTheClientWithinASecondAlsoWhileAScriptRunsAway) {
    const struct {
        const char* name;
        std::string main;
        int signal;
        bool isUnderXvfb;
        const char* logLine;  // none for a script that ends by itself
    } cases[] = {
        {"a loop in Main(), by Ctrl-C", MainThatRuns("while true do end"), SIGINT, false, "interrupted at Main.lua:3"},
        {"a loop in Main(), by SIGTERM", MainThatRuns("while true do end"), SIGTERM, false,
         "interrupted at Main.lua:3"},
        {"a loop in a pcall, in a function of every frame",
         MainThatRuns("UpdateBeat:Add(function() while true do pcall(function() while true do end end) end end)"),
         SIGTERM, false, "interrupted at Main.lua:3"},
        {"a loop in Main(), by Ctrl-C under xvfb-run", MainThatRuns("while true do end"), SIGINT, true,
         "interrupted at Main.lua:3"},
        {"a Main() that ends", MainThatRuns(""), SIGINT, false, nullptr},
        {"a Main() that ends, under xvfb-run", MainThatRuns(""), SIGINT, true, nullptr},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A session of its own, so that the signal reaches the whole group as Ctrl-C in a terminal does.
        const std::string client = "orvo-client " + PackGame({{"Main.lua", test.main}});
        // The child leads no process group, so setsid need not fork: `started` stays the pid of
        // the program it runs and also becomes the id of the new group. That is why the kill below
        // can take -started.
        const pid_t started =
            Start(test.isUnderXvfb ? "setsid xvfb-run --auto-servernum " + client : "setsid " + client + " --headless");
        ASSERT_TRUE(AwaitOutput("My game starts", std::chrono::seconds(60))) << output;
        // The awaited line is logged before the body runs, so this gives the loop, or the frames
        // after a Main() that ends, time to be under way when the signal comes.
        std::this_thread::sleep_for(std::chrono::seconds(1));

        const auto signalled = Clock::now();
        kill(-started, test.signal);
        // Waits longer than kStopTime, so that a stop that is merely slow ends by itself and fails
        // on its time, with its whole output at hand.
        const auto ended = AwaitExit(started, std::chrono::seconds(5));
        ASSERT_TRUE(ended) << "still running 5 s after the signal\n" << output;
        EXPECT_LT(Clock::now() - signalled, kStopTime) << output;
        // Under xvfb-run the exit code is that of the wrapper and says nothing sure about the
        // client's.
        if (!test.isUnderXvfb) {
            EXPECT_EQ(*ended, 0) << output;
        }
        if (test.logLine) {
            EXPECT_THAT(output, HasSubstr(test.logLine));
        } else {
            EXPECT_THAT(output, Not(HasSubstr("interrupted")));
        }
        // Shows that the game was taken down in order, also after a script had to be interrupted.
        EXPECT_THAT(output, HasSubstr("~GameManager was destroyed")) << "the usual end";
    }
}

TEST_F(Programs, ASecondStopEndsTheClientAtOnce) {
    const pid_t client = Start("orvo-client --headless " + PackGame({{"Main.lua", MainThatRuns("while true do end")}}));
    ASSERT_TRUE(AwaitOutput("My game starts", std::chrono::seconds(60))) << output;

    // Two of one kind that come together are one to the process; the system picks the order of two kinds.
    kill(client, SIGINT);
    // Sent without a pause, so that it comes while the client is still ending from the first. One
    // signal alone lets it end with 0, so the 130 or 143 expected below is the work of the second.
    kill(client, SIGTERM);
    const auto ended = AwaitExit(client, std::chrono::seconds(5));
    ASSERT_TRUE(ended) << output;
    EXPECT_THAT(*ended, testing::AnyOf(128 + SIGINT, 128 + SIGTERM)) << "ended by the second, in either order\n"
                                                                     << output;
    EXPECT_THAT(output, HasSubstr("orvo-client: stopped at once"));
}

TEST_F(Programs, AnErrorOfEveryFrameIsLoggedOnceAndThenCounted) {
    const std::string game =
        PackGame({{"Main.lua", MainThatRuns("UpdateBeat:Add(function() local account\n print(account.name) end)\n"
                                            "    LateUpdateBeat:Add(function() local list\n return #list end)")}});
    const pid_t client = Start("orvo-client --headless " + game);
    ASSERT_TRUE(AwaitOutput("My game starts", std::chrono::seconds(60))) << output;
    // A little over ten seconds, so that a count of the repeats is due before the client is
    // stopped.
    std::this_thread::sleep_for(std::chrono::milliseconds(10'500));
    kill(client, SIGINT);
    ASSERT_TRUE(AwaitExit(client, std::chrono::seconds(5))) << output;

    for (const char* fault : {"Main.lua:4: attempt to index local 'account' (a nil value)",
                              "Main.lua:6: attempt to get length of local 'list' (a nil value)"}) {
        EXPECT_EQ(CountOf(output, Format("{0}\nstack traceback:", fault)), 1) << fault << "\n" << output;
        // Room for the full report and two counts; a line for every frame would go far beyond it.
        EXPECT_LE(CountOf(output, fault), 3) << fault;
        // The inner replacement puts a backslash before brackets, quotes and dots, so the fault is
        // matched as plain text. The count must have at least two digits with no leading zero, so
        // 10 or more, and the span may be 0 to 19 seconds.
        EXPECT_TRUE(
            std::regex_search(output, std::regex(Format("{0} … [1-9][0-9]+ times more in the last 1?[0-9] s",
                                                        std::regex_replace(fault, std::regex(R"([()'.])"), R"(\$&)")))))
            << fault << "\n"
            << output;
    }
}

TEST_F(Programs, ErrorsNameTheScriptFileAndTheLineOfTheFaultInARoutine) {
    const std::string game = PackGame({{"Panels/Faulty.lua",
                                        "local Faulty = {}\nfunction Faulty.OnClick()\n    local account\n"
                                        "    print(account.name)\nend\nreturn Faulty\n"},
                                       {"Main.lua", MainThatRuns(R"(local button = OrvoEngine.GameObject.New("Sign in")
        :AddComponent(typeof(OrvoEngine.UI.Button))
    button.onClick:AddListener(require("Panels.Faulty").OnClick)
    button.onClick:Invoke()
    StartCoroutine(function()
        Yield()
        local settings
        settings.volume = 1
    end))")}});
    const pid_t client = Start("orvo-client --headless " + game);
    // The later of the two faults: the coroutine is started after the click, so once this one is
    // logged the listener's has been too. It also shows that a failing listener does not stop
    // Main().
    ASSERT_TRUE(AwaitOutput("attempt to index local 'settings'", std::chrono::seconds(60))) << output;
    kill(client, SIGINT);
    ASSERT_TRUE(AwaitExit(client, std::chrono::seconds(5))) << output;

    // The module was required as "Panels.Faulty", but the message must give the path of its file.
    EXPECT_THAT(output, HasSubstr("listener: Panels/Faulty.lua:4: attempt to index local 'account' (a nil value)"));
    EXPECT_THAT(output, HasSubstr("Main.lua:10: attempt to index local 'settings' (a nil value)\nstack traceback:\n"
                                  "\tMain.lua:10: in function <Main.lua:7>"));
}

}  // namespace
