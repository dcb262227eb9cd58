#include "pack/packer.h"
#include "pack/content.h"
#include "pack/key_file.h"
#include "pack/mirror_signing.h"
#include "platform/assets/text_asset.h"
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
         "bundles/a/X.template.json: components[0].paint: expected"},
        {{{"bundles/a/X.scene.json", R"({"objects": [{"template": "Gone"}]})"}}, "there is no GameObject \"Gone\""},
        {{{"tables/ui/Broken.json", "[1,"}}, "tables/ui/Broken.json: invalid JSON"},
        {{{"bundles/a/x.psd", ""}}, "bundles/a/x.psd: no type of asset"},
        {{{"bundles/a/x.palette", ""}}, "no file \"x.names\""},
        {{{"bundles/loose.txt", ""}}, "belongs in a folder"},
        {{{"bundels/a/x.txt", ""}}, "bundels: a content folder holds only"},
        {{{"bundles/my props/x.txt", ""}}, "bundles/my props: a bundle's name takes only letters, digits, _ and -"},
        {{{"bundles/resources/x.txt", ""}}, "bundles/resources: the name resources is reserved"},
        {{{"bundles/a@en/b/x.txt", ""}}, "a variant's folder is called NAME@variant and has no subfolders"},
        {{{"scripts/A/B/x.lua", ""}, {"scripts/a_b/x.lua", ""}}, "would both be the bundle lua_a_b.orvo3d"},
        {{{"bundles/a@en/x.txt", ""}, {"bundles/a@th/y.txt", ""}}, "bundles/a@en: it lacks y.txt.bytes"},
        {{{"bundles/a@en/x.txt", ""}, {"bundles/a/x.txt", ""}}, "would never be chosen"},
        {{{"resources/x.paint.json", needsRed}, {"bundles/a/red.paint.json", "{}"}}, "there is no Paint \"red\""},
        {{{"bundles/a/x.paint.json", needsRed}, {"bundles/b/red.paint.json", "{}"}, {"bundles/c/red.paint.json", "{}"}},
         "could be bundles/b/red.paint.json or bundles/c/red.paint.json"},
        {{{"bundles/a/blue.paint.json", needsRed}, {"bundles/a/red.paint.json", needsBlue}}, "refers back to itself"},
        {{{"bundles/a/x.paint.json", needsRed},
          {"bundles/a/blue.paint.json", "{}"},
          {"bundles/b/y.paint.json", needsBlue},
          {"bundles/b/red.paint.json", "{}"}},
         "a.orvo3d -> b.orvo3d -> a.orvo3d"},
        {{{"tables/client/client.json", "[]"},
          {"bundles/a/X.template.json", "{}"},
          {"bundles/b/x.template.json", "{}"}},
         "a.orvo3d has a template of this name too"},
    };
    const int objectsBefore = Object::LiveCount();
    for (const Case& test : cases) {
        TestContent content;
        for (const auto& [path, text] : test.files) content.Write(path, text);
        EXPECT_THAT(content.PackErrors(), HasSubstr(test.fault));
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
        .Write("scripts/Empty.lua", "");
    const std::string errors = content.PackErrors();

    for (const char* fault : {"scripts/Main.lua:3: ')' expected (to close '(' at line 2) near 'end'",
                              "scripts/Base/Net/Rpc.lua:1: '<name>' expected near '='",
                              "bundles/tools/Helper.lua:1: unexpected symbol near '}'"}) {
        EXPECT_THAT(errors, HasSubstr(fault));
    }
    EXPECT_THAT(errors, Not(HasSubstr("Runs.lua"))) << "a script is compiled, never run";
    EXPECT_THAT(errors, Not(HasSubstr("Empty.lua")));
    EXPECT_FALSE(Files::FolderExists(content.Package()));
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
