#include "pack/packer.h"
#include "pack/content.h"
#include "pack/key_file.h"
#include "pack/mirror_signing.h"
#include "platform/assets/text_asset.h"
#include "platform/base/strings.h"
#include "platform/os/crypto.h"
#include "platform/os/file_signature.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"
#include "support/content/test_content.h"
#include "support/engine/engine_test.h"
#include "support/engine/published_signature.h"
#include "support/engine/temp_folder.h"

using namespace engine;
using testing::HasSubstr;
using testing::Not;

namespace {

using Packer = EngineTest;

TEST_F(Packer, FaultsNameTheFileAndThePlace) {
    struct Case {
        std::map<std::string, std::string> files;
        std::string fault;
    };
    const std::string needsRed = R"({"undercoat": "red"})";
    const std::string needsBlue = R"({"undercoat": "blue"})";
    const Case cases[] = {
        {{{"bundles/a/X.template.json", R"({"components": [{"type": "Painted", "paint": 3}]})"}},
         "CONTENT/bundles/a/X.template.json: components[0].paint: expected"},
        {{{"bundles/x/X.scene.json", R"({"objects": [{"template": "Gone"}]})"}}, "there is no GameObject \"Gone\""},
        {{{"tables/ui/Broken.json", "[1,"}}, "tables/ui/Broken.json: invalid JSON"},
        {{{"bundles/a/x.psd", ""}}, "bundles/a/x.psd: no type of asset"},
        {{{"bundles/a/x.palette", ""}}, "no file \"x.names\""},
        {{{"bundles/loose.txt", ""}}, "CONTENT/bundles/loose.txt: it belongs in a folder"},
        {{{"bundels/a/x.txt", ""}}, "CONTENT/bundels: a content folder holds only"},
        {{{"bundles/my props/x.txt", ""}},
         "CONTENT/bundles/my props: a bundle's name takes only letters, digits, _ and -"},
        {{{"bundles/resources/x.txt", ""}}, "CONTENT/bundles/resources: the name resources is reserved"},
        {{{"bundles/a@en/b/x.txt", ""}}, "a variant's folder is called NAME@variant and has no subfolders"},
        {{{"scripts/A/B/x.lua", ""}, {"scripts/a_b/x.lua", ""}}, "would both be the bundle lua_a_b.orvo3d"},
        {{{"bundles/a@en/x.txt", ""}, {"bundles/a@th/y.txt", ""}},
         "CONTENT/bundles/a@en: it lacks y.txt.bytes, which is in CONTENT/bundles/a@th"},
        {{{"bundles/a@en/x.txt", ""}, {"bundles/a/x.txt", ""}}, "would never be chosen"},
        {{{"resources/x.paint.json", needsRed}, {"bundles/a/red.paint.json", "{}"}}, "there is no Paint \"red\""},
        {{{"bundles/a/x.paint.json", needsRed}, {"bundles/b/red.paint.json", "{}"}, {"bundles/c/red.paint.json", "{}"}},
         "could be CONTENT/bundles/b/red.paint.json or CONTENT/bundles/c/red.paint.json"},
        {{{"bundles/a/blue.paint.json", needsRed}, {"bundles/a/red.paint.json", needsBlue}}, "refers back to itself"},
        {{{"bundles/a/x.paint.json", needsRed},
          {"bundles/a/blue.paint.json", "{}"},
          {"bundles/b/y.paint.json", needsBlue},
          {"bundles/b/red.paint.json", "{}"}},
         "a.orvo3d -> b.orvo3d -> a.orvo3d"},
        {{{"tables/client/client.json", R"([["id", "version"], [1, "1.2 "]])"}},
         R"(CONTENT/tables/client/client.json: the "version" of its first row, "1.2 ", is no release)"},
        {{{"tables/client/client.json", "[]"},
          {"bundles/a/X.template.json", "{}"},
          {"bundles/b/x.template.json", "{}"}},
         "a.orvo3d has a template of this name too"},
    };
    const int objectsBefore = Object::LiveCount();
    for (const Case& test : cases) {
        TestContent content;
        for (const auto& [path, text] : test.files) content.Write(path, text);
        EXPECT_THAT(content.PackErrors(), HasSubstr(ReplaceAll(test.fault, "CONTENT", content.Source().native())));
        EXPECT_FALSE(Files::FolderExists(content.Package()));
    }
    EXPECT_EQ(Object::LiveCount(), objectsBefore);
}

TEST_F(Packer, CompilesEveryScriptAndNamesTheLineOfEachThatFails) {
    TestContent content;
    content.Write("scripts/Main.lua", "function Main()\n    Debug.Log('started'\nend\n")
        .Write("scripts/Base/Net/Rpc.lua", "local = 1")
        .Write("bundles/tools/Helper.lua", "return }")
        .Write("scripts/Runs.lua",
               "\xEF\xBB\xBF"
               "error('only when it runs')")
        .Write("scripts/Empty.lua", "")
        .Write("scripts/Cafe.lua", "-- Caf\xC3\xA9\nDebug.Log('Caf\xE9 is closed')\n")
        .Write("scripts/Town.lua", "-- Caf\xC3\xA9 \xE4\xB8\xAD\xF0\x9F\x98\x80\nDebug.Log('open')\n");
    const std::string errors = content.PackErrors();

    for (const char* fault : {"scripts/Main.lua:3: ')' expected (to close '(' at line 2) near 'end'",
                              "scripts/Base/Net/Rpc.lua:1: '<name>' expected near '='",
                              "bundles/tools/Helper.lua:1: unexpected symbol near '}'",
                              "scripts/Cafe.lua:2:15: the byte 0xE9 is no part of a UTF-8 character"}) {
        EXPECT_THAT(errors, HasSubstr(fault));
    }
    EXPECT_THAT(errors, Not(HasSubstr("Runs.lua"))) << "a script is compiled, never run";
    EXPECT_THAT(errors, Not(HasSubstr("Empty.lua")));
    EXPECT_THAT(errors, Not(HasSubstr("Town.lua"))) << "UTF-8 of every length passes";
    EXPECT_FALSE(Files::FolderExists(content.Package()));
}

TEST_F(Packer, RefusesATableThatTheClientOrTheScriptsWouldMisreadNamingItsLine) {
    TestContent content;
    content
        .Write("tables/normal/BadWords.json", R"([
            ["id", "string"],
            [1, "cheater"],
            ["two", "idiot"],
            [1, "dunce"],
            [3],
            [4, "a \"quoted\" [word], {too}", "extra"],
            [3, "again"],
            [2.5, "half"]
        ])")
        .Write("tables/normal/Quests.json", R"([["id", "name", "reward", "name"], [1, "Apples", 5, "Pears"]])")
        .Write("tables/normal/TownNpc.json", R"([
            ["id", "name", "model", "lines"],
            [1, "Old Rowan", "Sage", ["Welcome!"]],
            [2, {"first": "Mabel"}, "Merchant", ["Apples!"]],
            [3, "Captain Fern", null, []]
        ])")
        // Ids past 32 bits, each named as written; a row short of a cell, whose list then stands in another column.
        .Write("tables/normal/Unit.json", R"([["id", "name", "model", "has_news", "lines"],
            [18446744073709551615, "a", "m", true, []],
            [99999999999999999999, "b", "m", false, []],
            [-2147483649, "c", "m", false, []],
            [4294967296, "d", "m", false, []],
            [2147483647, "e", "m", false, []],
            [-2147483648, "f", "m", false, []],
            [6, "Mabel", "Merchant", ["Apples!"]]])")
        .Write("tables/string@en/Hint.json", "[[\"id\", \"text\"],\n[1, \"Caf\xE9 is closed\"]]")
        .Write("tables/string@th/Hint.json", "[[\"id\", \"text\"],\n[1, \"Caf\xC3\xA9 \xE0\xB8\x81\"]]")
        // What tables reasonably hold: ids that are all texts, lists in every cell of a column, nulls, mixed plain
        // values, a byte order mark, no id column; and JSON that is no table.
        .Write("tables/normal/IslandCell.json", R"([["id", "tile", "piece", "blocks"], [".", "Grass", null, false],
                                                    ["$", "Grass", "Chest", false], ["#", "Rock", null, true]])")
        .Write(
            "tables/normal/Mixed.json",
            "\xEF\xBB\xBF"
            R"([["id", "beat", "label", "height"], [1, [[0, 1], [2, 3]], "a", 2], [2, [], 7, 1.5], [3, [[4, 5]], null, null]])")
        .Write("tables/normal/Names.json", R"([["name"], ["a"], ["b"]])")
        .Write("tables/ui/Emoji.json", R"([{"Key": "[ok]", "X": 0}, {"Key": "[sad]", "X": 0.5}])");

    const std::string file = content.Source() / "tables/normal/";
    EXPECT_EQ(content.PackErrors(),
              Join({file + "BadWords.json:4: the id \"two\" is no 32-bit whole number, as a table's ids are unless "
                           "all are texts",
                    file + "BadWords.json:5: the id 1 is the id of line 3 too",
                    file + "BadWords.json:6: the row has 1 cell for 2 titles",
                    file + "BadWords.json:7: the row has 3 cells for 2 titles",
                    file + "BadWords.json:8: the id 3 is the id of line 6 too",
                    file + "BadWords.json:9: the id 2.5 is no 32-bit whole number, as a table's ids are unless all "
                           "are texts",
                    file + "Quests.json:1: the title \"name\" stands twice, in columns 2 and 4",
                    file + "TownNpc.json:4: the cell \"name\" is an object, where the column's other cells are texts, "
                           "numbers or booleans",
                    file + "Unit.json:2: the id 18446744073709551615 is no 32-bit whole number, as a table's ids are "
                           "unless all are texts",
                    file + "Unit.json:3: the id 99999999999999999999 is no 32-bit whole number, as a table's ids are "
                           "unless all are texts",
                    file + "Unit.json:4: the id -2147483649 is no 32-bit whole number, as a table's ids are unless "
                           "all are texts",
                    file + "Unit.json:5: the id 4294967296 is no 32-bit whole number, as a table's ids are unless all "
                           "are texts",
                    file + "Unit.json:8: the row has 4 cells for 5 titles",
                    content.Source().native() +
                        "/tables/string@en/Hint.json:2:9: the byte 0xE9 is no part of a UTF-8 character; the client "
                        "reads scripts and tables as UTF-8, so save the file as UTF-8"},
                   "\n"));
    EXPECT_FALSE(Files::FolderExists(content.Package()));
    EXPECT_FALSE(Files::FolderExists(content.Mirror()));
}

TEST_F(Packer, AFaultNamesTheContentFolderThatItsFileCameFrom) {
    const TempFolder folders;
    const pack::ContentFolders content = {folders / "base", folders / "my_content"};
    folders.Write("base/scripts/Main.lua", "function Main() end\n");
    folders.Write("my_content/scripts/Main.lua", "function Main()\n\n\n    Debug.Log('started'\nend\n");
    folders.Write("base/scripts/Town.lua", "return }");
    folders.Write("my_content/scripts/Town.lua", "return {}");
    folders.Write("base/tables/normal/BadWords.json", R"([["id"], [1], [1]])");
    folders.Write("my_content/tables/normal/CodeRanges.json", R"([["id", "from"], [1, true]])");
    const auto packErrors = [&] {
        try {
            pack::Pack(content, folders / "out", TestContent::Key());
            return std::string();
        } catch (const ContentError& error) {
            return std::string(error.what());
        }
    };

    const std::string errors = packErrors();
    const std::string mine = content[1];
    EXPECT_THAT(errors, HasSubstr(mine + "/scripts/Main.lua:5: ')' expected (to close '(' at line 4) near 'end'"));
    EXPECT_THAT(errors,
                HasSubstr(content[0].native() + "/tables/normal/BadWords.json:1: the id 1 is the id of line 1"));
    EXPECT_THAT(errors, Not(HasSubstr("Town.lua"))) << "a file laid over is not checked";
    EXPECT_THAT(errors, Not(HasSubstr("CodeRanges"))) << "a boolean among texts is the client's to tell";

    // A folder's fault names the folder in each content folder that has it.
    folders.Write("my_content/scripts/Main.lua", "function Main() end\n");
    folders.Write("base/tables/normal/BadWords.json", R"([["id"], [1]])");
    folders.Write("base/bundles/Props@en/a.txt", "");
    folders.Write("my_content/bundles/Props@en/b.txt", "");
    folders.Write("my_content/bundles/Props@th/a.txt", "");
    EXPECT_EQ(packErrors(), Format("{0}/bundles/Props@th: it lacks b.txt.bytes, which is in {1}/bundles/Props@en "
                                   "and {0}/bundles/Props@en",
                                   mine, content[0].native()));
    EXPECT_FALSE(Files::FolderExists(folders / "out"));
}

TEST_F(Packer, TellsAFaultOnceWhereItLiesAndNotInTheFilesThatReferToIt) {
    TestContent content;
    // y needs x, which needs red, which needs blue, whose own field is wrong; z needs the packaged blue.
    content.Write("bundles/a/x.paint.json", R"({"undercoat": "red"})")
        .Write("bundles/a/red.paint.json", R"({"undercoat": "blue"})")
        .Write("bundles/b/blue.paint.json", R"({"undercoat": 3})")
        .Write("bundles/c/y.template.json", R"({"components": [{"type": "Painted", "paint": "x"}]})")
        .Write("resources/z.paint.json", R"({"undercoat": "resources:blue"})")
        .Write("resources/blue.paint.json", R"({"undercoat": 3})");

    const std::string blue = content.Source() / "bundles/b/blue.paint.json";
    const std::string packagedBlue = content.Source() / "resources/blue.paint.json";
    EXPECT_EQ(content.PackErrors(), Join({blue + ": undercoat: expected a text, found number",
                                          packagedBlue + ": undercoat: expected a text, found number"},
                                         "\n"));

    // Mended, the files that referred to it pack.
    content.Write("bundles/b/blue.paint.json", "{}").Write("resources/blue.paint.json", "{}");
    EXPECT_EQ(content.PackErrors(), "");
}

TEST_F(Packer, CutsALongListOfFaultsShortSayingHowManyMore) {
    TestContent content;
    std::string rows = R"([["id", "name"])";
    for (int row = 0; row < 1000; ++row) rows += ",\n[2.5, \"x\"]";
    content.Write("tables/normal/Words.json", rows + "]");

    const std::vector<std::string> lines = Split(content.PackErrors(), '\n');
    ASSERT_EQ(lines.size(), 21U);
    EXPECT_THAT(lines[0], HasSubstr("Words.json:2: the id 2.5 is no 32-bit whole number"));
    EXPECT_EQ(lines[20], "... and 980 more faults");
    EXPECT_FALSE(Files::FolderExists(content.Package()));
}

TEST_F(Packer, AGameMustHoldTheLauncherSceneAndMainScript) {
    TestContent content;
    content.Write("scripts/Login.lua", "-- login").Write("bundles/a/x.paint.json", R"({"undercoat": "gone"})");
    const auto packGame = [&] {
        try {
            pack::Pack({content.Source()}, content.Package().parent_path(), TestContent::Key(), nullptr,
                       pack::Completeness::Game);
            return std::string();
        } catch (const ContentError& error) {
            return std::string(error.what());
        }
    };
    const std::string folder = content.Source();
    EXPECT_EQ(packGame(),
              Format("{0} has no launcher scene (resources/Scenes_Launcher.scene.json) and no scripts/Main.lua, which "
                     "the client needs to start; lay the folder over sample/content, as in: orvo-pack sample/content "
                     "build/release/sample_art {0} out",
                     folder))
        << "alone, as the other faults may only follow from it";

    content.Write("resources/Scenes/Scenes_Launcher.scene.json", R"({"objects": []})");
    EXPECT_THAT(packGame(), testing::StartsWith(folder + " has no scripts/Main.lua, which"));
    content.Write("scripts/Main.lua", "function Main() end").Write("bundles/a/x.paint.json", "{}");
    EXPECT_EQ(packGame(), "");
    EXPECT_EQ(content.PackErrors(), "") << "a piece of a game needs neither";
}

TEST_F(Packer, WarnsOfAColumnThatATableLaidOverAnotherLacks) {
    const TempFolder folders;
    const pack::ContentFolders content = {folders / "base", folders / "my_content"};
    folders.Write("base/tables/normal/TownNpc.json", R"([["id", "name", "model"], [1, "Rowan", "Sage"]])");
    folders.Write("my_content/tables/normal/TownNpc.json", "[\n[\"id\", \"name\"],\n[1, \"Rowan\"]]");
    folders.Write("base/tables/normal/Unit.json", R"([["id", "name"], [1, "Sprout"]])");
    folders.Write("my_content/tables/normal/Unit.json", R"([["id", "model", "name"], [1, "Sage", "Sprout"]])");
    folders.Write("base/tables/ui/Emoji.json", R"([{"Key": "[ok]"}])");
    folders.Write("my_content/tables/ui/Emoji.json", R"([{"Name": "[ok]"}])");

    const pack::Summary summary = pack::Pack(content, folders / "out", TestContent::Key());
    EXPECT_THAT(summary.warnings,
                testing::ElementsAre(Format("{0}/tables/normal/TownNpc.json:2: warning: the table lacks the column "
                                            "\"model\", which {1}/tables/normal/TownNpc.json under it has; a script "
                                            "that reads that column gets nil",
                                            content[1].native(), content[0].native())))
        << "a column added, a column moved and JSON that is no table are no cause";
}

TEST_F(Packer, AReferenceCanNameItsBundleItsSuffixAndAnAssetInsideTheFile) {
    TestContent content;
    content.Write("bundles/a/x.paint.json", R"({"undercoat": "C:warm.palette/amber"})");
    for (const std::string bundle : {"bundles/b/", "bundles/c/"}) {
        content.Write(bundle + "warm.palette", "")
            .Write(bundle + "warm.names", "rust amber")
            .Write(bundle + "warm.paint.json", "{}");
    }

    EXPECT_TRUE(content.Pack().Open("a")->LoadAsset("x"));
    EXPECT_FALSE(log.Has("no open bundle"));
}

TEST_F(Packer, ScriptsAndTablesGoWhereTheClientLooksAndTheListsMatch) {
    TestContent content;
    content.Write("scripts/Main.lua", "-- main")
        .Write("scripts/Base/Net/Rpc.lua", "-- rpc")
        .Write("tables/client/client.json", "[]")
        .Write("tables/string@en/Hint.json", "[1]")
        .Write("bundles/UI/Panels@review/UI_Panel.template.json", "{}")
        .Pack();
    const auto text = [&](const char* bundle, const char* asset) {
        return content.Open(bundle)->LoadAsset<TextAsset>(asset)->GetText();
    };

    EXPECT_EQ(text("lua", "Main.lua.bytes"), "-- main");
    EXPECT_EQ(text("lua_base_net_64", "Rpc.lua.bytes"), "-- rpc");
    EXPECT_EQ(text("lua_config_string@en", "Hint.json.bytes"), "[1]");
    EXPECT_EQ(text("lua_config_client", "PrefabDict.json.bytes"), R"({"ui_panel":"ui/panels.orvo3d"})");

    const std::string list = Files::ReadText(content.BundleFile("FileList.json"));
    EXPECT_EQ(Files::ReadText(content.BundleFile("FileList.json.md5")), Md5Text(AsBytes(list)));
    const Json entries = ParseJson(list, "list");
    EXPECT_EQ(entries.size(), 8U);  // with the manifest
    for (const auto& [name, entry] : entries.items()) {
        const Bytes bytes = Files::Read(content.BundleFile(name));
        EXPECT_EQ(entry["MD5"], Md5Text(bytes));
        EXPECT_EQ(entry["size"], bytes.size());
    }
}

TEST_F(Packer, TheSameContentGivesTheSameBytesWhateverWasThereBefore) {
    TestContent first;
    TestContent second;
    second.Write("bundles/old/x.txt", "old").Pack();
    Files::DeleteFolder(second.Source());

    for (TestContent* content : {&first, &second})
        content->Write("bundles/a/x.txt", "x").Write("mirror/group.json", R"([{"group": "main"}])").Pack();

    EXPECT_EQ(pack::ReadFolder({first.Mirror()}, "."), pack::ReadFolder({second.Mirror()}, "."));
    EXPECT_EQ(pack::ReadFolder({first.Package()}, "."), pack::ReadFolder({second.Package()}, "."));
    EXPECT_TRUE(pack::ReadFolder({first.Mirror()}, ".").contains("group.json"));
    EXPECT_TRUE(Files::Exists(first.Mirror() / "main/assets/Android/a.orvo3d"));
}

TEST_F(Packer, SignsTheConfigurationAndTheListOfEachGroupNamingTheirPlaces) {
    TestContent content;
    content.Write("bundles/a/x.txt", "x")
        .Write("tables/client/client.json", R"([["id", "version"], [1, "1.4.2"]])")
        .Write("mirror/group.json", R"([{"group": "one"}, {"group": "two"}])")
        .Write("mirror/one/notice.json", "[]")
        .Write("mirror/one/notice.json.sig", "stale")
        .Pack();
    const struct {
        const char* path;
        FileNames names;
    } signedFiles[] = {
        {"group.json", {"", "group.json", ""}},
        {"one/notice.json", {"one", "notice.json", ""}},
        {"one/assets/Android/FileList.json", {"one", "assets/Android/FileList.json", "1.4.2"}},
        {"two/assets/Android/FileList.json", {"two", "assets/Android/FileList.json", "1.4.2"}},
    };
    for (const auto& file : signedFiles) {
        SCOPED_TRACE(file.path);
        const auto path = content.Mirror() / file.path;
        const FileSignature signature = FileSignature::Parse(Files::ReadText(path.native() + ".sig"));
        EXPECT_EQ(signature.names, file.names);
        EXPECT_TRUE(signature.Verifies(Files::Read(path), TestContent::Key().PublicKey()));
    }
    EXPECT_FALSE(Files::Exists(content.Package() / "Android/FileList.json.sig"));
}

TEST_F(Packer, SignsAFileEditedOnTheMirrorAfterPacking) {
    TestContent content;
    content.Write("bundles/a/x.txt", "x").Write("mirror/package.json", "[]").Pack();
    const auto notice = content.Mirror() / "main/notice.json";
    Files::WriteText(notice, R"([{"type": 3, "show": 1}])");
    EXPECT_EQ(pack::SignMirrorFile(notice, TestContent::Key()), notice.native() + ".sig");
    const FileSignature signature = FileSignature::Parse(Files::ReadText(notice.native() + ".sig"));
    EXPECT_EQ(signature.names, (FileNames{"main", "notice.json", ""}));
    EXPECT_TRUE(signature.Verifies(Files::Read(notice), TestContent::Key().PublicKey()));

    const TempFolder elsewhere;
    const struct {
        std::filesystem::path file;
        const char* fault;
    } refused[] = {
        {elsewhere.Write("notice.json", "[]"), "lies in no mirror"},
        {content.Mirror() / "Android/FileList.json", "pack the release again"},
        {content.Mirror() / "main/missing.json", "missing.json"},
    };
    for (const auto& file : refused) {
        EXPECT_THAT([&] { pack::SignMirrorFile(file.file, TestContent::Key()); },
                    testing::ThrowsMessage<FileError>(testing::HasSubstr(file.fault)))
            << file.file;
    }
}

TEST_F(Packer, SignsInTheFormatThatMirrorsArePublishedIn) {
    namespace Published = PublishedSignature;
    const TempFolder keys;
    const auto keyFile = keys.Write("team.pem", Published::kKeyPem);
    const TempFolder mirror;
    mirror.Write("package.json", "[]");
    mirror.Write(Published::kFileListPath, Published::kFileList);
    const auto notice = mirror.Write(Published::kNoticePath, Published::kNotice);

    const auto listSignature = pack::SignFileIn(mirror.Path(), std::string(Published::kFileListPath),
                                                Published::kRelease, pack::KeyFile::Read(keyFile).key);
    EXPECT_EQ(Files::ReadText(listSignature), Published::kFileListSignature);

    // The packer as the team runs it on a notice edited after packing.
    const std::string command =
        Format("'{0}' --sign '{1}' --key '{2}' >/dev/null", Roots::Program() / "orvo-pack", notice, keyFile);
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(Files::ReadText(notice.native() + ".sig"), Published::kNoticeSignature);
}

TEST_F(Packer, MakesAPrivateKeyWhenItHasNoneAndRefusesAFileThatHoldsNone) {
    const TempFolder folder;
    const auto path = folder / "keys/team.pem";
    const pack::KeyFile made = pack::KeyFile::ReadOrMake(path);
    EXPECT_TRUE(made.isNew);
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const pack::KeyFile kept = pack::KeyFile::ReadOrMake(path);
    EXPECT_FALSE(kept.isNew);
    EXPECT_EQ(kept.key.PublicKey(), made.key.PublicKey());

    const auto other = folder.Write("other.pem", "-----BEGIN PRIVATE KEY-----\n");
    try {
        pack::KeyFile::ReadOrMake(other);
        ADD_FAILURE() << "a file without a key was taken";
    } catch (const FileError& error) {
        EXPECT_THAT(error.what(), HasSubstr(other.native()));
    }
}

TEST_F(Packer, ReportsEachFileAndEachBundleAsItGoes) {
    TestContent content;
    content.Write("bundles/a/x.txt", "x").Write("bundles/a/y.txt", "y").Write("bundles/b/z.txt", "z");
    std::vector<std::string> reports;
    const pack::Summary summary = pack::Pack(
        {content.Source()}, content.Package().parent_path(), TestContent::Key(), [&](const pack::Progress& progress) {
            reports.push_back(Format("{0} {1}/{2}", progress.step, progress.done, progress.total));
            EXPECT_FALSE(progress.item.empty());
        });
    EXPECT_EQ(summary.files, 3U);
    EXPECT_EQ(summary.bundles, 2U);
    EXPECT_THAT(reports,
                testing::ElementsAre("Checking 0/3", "Checking 1/3", "Checking 2/3", "Packing 0/2", "Packing 1/2"));
}

TEST_F(Packer, LeavesAFolderAloneThatIsNotItsOwn) {
    TestContent content;
    Files::WriteText(content.Package() / "thesis.txt", "years of work");

    EXPECT_THROW(content.Write("bundles/a/x.txt", "x").Pack(), FileError);
    EXPECT_TRUE(Files::Exists(content.Package() / "thesis.txt"));
}

}  // namespace
