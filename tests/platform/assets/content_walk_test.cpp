/*
 * Lays out content folders on disk, runs the packer over them and compares its complaints, or the
 * packed files, with what is expected. LaidContent does the work: tests write files and links into
 * it, PackErrors packs and returns the error text, and PackedText reads a file back out of a
 * finished bundle. Most tests first provoke refusals and then pack a sound layout, so that a rule
 * which refuses too much fails as well. Expected messages are mostly compared whole, so their
 * wording and order are part of the test.
 */
#include <sys/stat.h>

#include "pack/packer.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/text_asset.h"
#include "platform/base/format.h"
#include "platform/os/files.h"
#include "support/content/test_content.h"
#include "support/engine/engine_test.h"
#include "support/engine/temp_folder.h"

using namespace engine;
namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

namespace {

using ContentWalk = EngineTest;

/// The content folders "base" and "mine", laid in that order, with a folder "outside" beside them; packed into "out".
class LaidContent {
public:
    // Both folders must exist even if a test writes to one alone, as PackErrors always passes the
    // two of them.
    LaidContent() {
        fs::create_directory(m_Folder / "base");
        fs::create_directory(m_Folder / "mine");
    }

    fs::path operator/(std::string_view path) const { return m_Folder / path; }
    // Joins to a plain string for building messages. An empty path, or one ending in a slash,
    // leaves a slash at the end, so a file name can be appended directly.
    std::string Path(std::string_view path) const { return (m_Folder / path).native(); }

    LaidContent& Write(std::string_view path, std::string_view text) {
        m_Folder.Write(path, text);
        return *this;
    }
    /// `target` as it is written into the link, which may be relative to the link's folder.
    LaidContent& Link(std::string_view link, const fs::path& target) {
        // Creating a link does not create the folders above it. Its target need not exist, which
        // the tests for dangling links rely on.
        fs::create_directories((m_Folder / link).parent_path());
        fs::create_symlink(target, m_Folder / link);
        return *this;
    }

    // Packs and returns the error text, or an empty string on success. Only ContentError is turned
    // into text; another exception ends the test as a failure.
    std::string PackErrors() const {
        try {
            // The order matters: a file in "mine" takes the place of one with the same path in
            // "base".
            pack::Pack({m_Folder / "base", m_Folder / "mine"}, m_Folder / "out", TestContent::Key());
            return {};
        } catch (const ContentError& error) {
            return error.what();
        }
    }
    /// The text of a file of a packed bundle that depends on none.
    std::string PackedText(std::string_view bundle, std::string_view file) const {
        const auto opened = AssetBundle::LoadFromFile(m_Folder / Format("out/mirror/Android/{0}.orvo3d", bundle));
        // The two replacement texts let a failed comparison show whether the bundle or only the
        // file was absent.
        if (!opened) return "no bundle";
        const auto asset = opened->LoadAsset<TextAsset>(Format("{0}.bytes", file));
        return asset ? asset->GetText() : "no file";
    }

private:
    TempFolder m_Folder;
};

TEST_F(ContentWalk, FollowsALinkOnlyToAPlaceInsideTheContentFolders) {
    LaidContent content;
    content.Write("base/bundles/shared/Shared.txt", "shared")
        .Write("base/scripts/Util.lua", "return 'util'")
        .Write("outside/Secret.txt", "secret")
        .Write("outside/folder/Secret.txt", "secret");
    // Messages name the resolved target, and the temporary folder may itself lie behind a link, so
    // the expected path is resolved too.
    const fs::path outside = fs::canonical(content / "outside");
    const struct {
        const char* link;
        fs::path target;
    } outward[] = {
        {"mine/bundles/props/Secret.txt", outside / "Secret.txt"},
        {"mine/scripts/Secret.lua", "../../outside/Secret.txt"},
        {"mine/mirror/notice.json", outside / "Secret.txt"},
        {"mine/package/extra.json", outside / "Secret.txt"},
        {"mine/bundles/linked", outside / "folder"},
        {"mine/resources", outside / "folder"},
    };
    for (const auto& link : outward) content.Link(link.link, link.target);

    // One run must report every link in the list instead of stopping at the first.
    const std::string errors = content.PackErrors();
    for (const auto& link : outward) {
        const fs::path target = fs::canonical(content / link.link);
        EXPECT_THAT(errors, HasSubstr(Format("{0}: it links to {1}, outside the content folders, and only what lies "
                                             "inside them is packed; copy it into the content instead",
                                             content / link.link, target)));
    }
    // A refused pack leaves no output folder behind.
    EXPECT_FALSE(fs::exists(content / "out"));

    // Links that stay inside the content: into a lower content folder, within their own, and a linked folder.
    for (const auto& link : outward) fs::remove(content / link.link);
    content.Link("mine/bundles/props/Shared.txt", content / "base/bundles/shared/Shared.txt")
        .Link("mine/scripts/Util2.lua", "../../base/scripts/Util.lua")
        .Link("mine/bundles/linked", content / "base/bundles/shared")
        .Write("mine/mirror/notice.json", "[]")
        .Link("mine/mirror/notice_copy.json", "notice.json");
    ASSERT_EQ(content.PackErrors(), "");
    EXPECT_EQ(content.PackedText("props", "Shared.txt"), "shared");
    EXPECT_EQ(content.PackedText("linked", "Shared.txt"), "shared");
    // Scripts are packed into a bundle named "lua", while files of the mirror folder are copied
    // out under their own names.
    EXPECT_EQ(content.PackedText("lua", "Util2.lua"), "return 'util'");
    EXPECT_EQ(Files::ReadText(content / "out/mirror/notice_copy.json"), "[]");
}

TEST_F(ContentWalk, NamesWhatItCannotWalkAndPacksTheRest) {
    LaidContent content;
    // The lone byte E9 is not valid UTF-8, while C3 A9 in the next name is the valid form of the
    // same letter, so only the first may be refused.
    content.Write("mine/bundles/props/caf\xE9.txt", "")
        .Write("mine/bundles/props/Caf\xC3\xA9.txt", "caf\xC3\xA9")
        .Link("mine/bundles/loop/up", "..")
        .Link("mine/bundles/props/Gone.txt", "Missing.txt");
    // A pipe stands for entries that are neither file nor folder.
    ASSERT_EQ(mkfifo((content / "mine/bundles/props/pipe").c_str(), S_IRUSR | S_IWUSR), 0);

    // Compares the whole text, so the order counts: entries come sorted by their bytes, which puts
    // the capital of Gone.txt before caf and that before pipe. The link ".." starts from the
    // folder loop and so leads to bundles, which holds it. The unreadable byte is spelled out as
    // \xE9 in the message.
    EXPECT_EQ(
        content.PackErrors(),
        Format("{0}/bundles/loop/up: it links to {1}/bundles, a folder that holds the link itself, so it would never "
               "end\n"
               "{0}/bundles/props/Gone.txt: the link to Missing.txt leads nowhere: No such file or directory\n"
               "{0}/bundles/props: the name \"caf\\xE9.txt\" in it is not UTF-8, which bundles and the client take "
               "names in; rename it\n"
               "{0}/bundles/props/pipe: it is neither a file nor a folder, so it cannot be packed",
               content / "mine", fs::canonical(content / "mine")));

    // With these four gone the remaining file has to pack, so nothing else in the folder was at
    // fault.
    for (const char* refused :
         {"bundles/props/caf\xE9.txt", "bundles/loop/up", "bundles/props/Gone.txt", "bundles/props/pipe"}) {
        fs::remove(content / "mine" / refused);
    }
    ASSERT_EQ(content.PackErrors(), "");
    EXPECT_EQ(content.PackedText("props", "Caf\xC3\xA9.txt"), "caf\xC3\xA9") << "a name of UTF-8 packs";
}

TEST_F(ContentWalk, RefusesNamesOfOneFolderThatDifferOnlyInCaseAcrossTheContentFolders) {
    const struct {
        std::vector<std::string> files;
        std::string twins;
    } cases[] = {
        {{"mine/scripts/Foo/A.lua", "mine/scripts/Foo/a.lua"},
         "{0}mine/scripts/Foo/A.lua and {0}mine/scripts/Foo/a.lua"},
        {{"mine/bundles/notes/Note.txt", "mine/bundles/notes/note.txt"},
         "{0}mine/bundles/notes/Note.txt and {0}mine/bundles/notes/note.txt"},
        {{"base/bundles/notes/Note.txt", "mine/bundles/notes/note.txt"},
         "{0}base/bundles/notes/Note.txt and {0}mine/bundles/notes/note.txt"},
        {{"base/bundles/Probe/x.txt", "mine/bundles/probe/y.txt"}, "{0}base/bundles/Probe and {0}mine/bundles/probe"},
        {{"mine/mirror/Notes", "mine/mirror/notes/a.json"}, "{0}mine/mirror/Notes and {0}mine/mirror/notes"},
        {{"mine/bundles/notes/\xC3\x89t\xC3\xA9.txt", "mine/bundles/notes/\xC3\xA9t\xC3\xA9.txt"},
         "{0}mine/bundles/notes/\xC3\x89t\xC3\xA9.txt and {0}mine/bundles/notes/\xC3\xA9t\xC3\xA9.txt"},
    };
    for (const auto& test : cases) {
        // Each case gets its own layout, so no earlier clash or output can leak into it. Twins
        // within one content folder need a file system that tells case apart for this test to run
        // at all.
        LaidContent content;
        for (const std::string& file : test.files) content.Write(file, "");
        EXPECT_EQ(content.PackErrors(), Format(test.twins + ": their names differ only in case, so a file system that "
                                                            "ignores case would hold one of them alone; rename one",
                                               content.Path("")))
            << test.twins;
        EXPECT_FALSE(fs::exists(content / "out"));
    }

    // A file of the same name in a later content folder takes the place of the earlier one's.
    LaidContent content;
    // Here the names are equal to the letter, which means replacement and not a clash.
    content.Write("base/bundles/notes/Note.txt", "base").Write("mine/bundles/notes/Note.txt", "mine");
    ASSERT_EQ(content.PackErrors(), "");
    EXPECT_EQ(content.PackedText("notes", "Note.txt"), "mine");
}

TEST_F(ContentWalk, RefusesAFileWhereTheClientReadsNoneSayingWhereItBelongs) {
    const std::string atRoot =
        ": a content folder holds files only in its folders scripts, tables, bundles, "
        "resources, package, mirror; ";
    // Shared by the expected texts for scenes, which put the scene's own name before it:
    // Town.scene.json gives "bundles/Town" and then this.
    const std::string sceneHome = "/, as the client asks for a scene from the bundle of its own name, or in resources/";
    const struct {
        const char* file;
        std::string fault;
    } cases[] = {
        {"Main.lua", atRoot + "a script belongs in scripts/"},
        {"Town.scene.json", atRoot + "a scene belongs in bundles/Town" + sceneHome},
        {"Hero.template.json", atRoot + "an asset belongs in a folder of bundles/, or in resources/"},
        {"Words.json", atRoot + "a table belongs in a folder of tables/"},
        {"Notes.txt", atRoot + "an asset belongs in a folder of bundles/, or in resources/"},
        {"README.md", atRoot + "keep a file that the game does not use outside the content folder"},
        {"bundles/ui/garden/Meadow2.scene.json", ": the scene belongs in bundles/Meadow2" + sceneHome},
        {"scripts/Levels/Town.scene.json", ": the scene belongs in bundles/Town" + sceneHome},
        {"tables/levels/Town.scene.json", ": the scene belongs in bundles/Town" + sceneHome},
    };
    for (const auto& test : cases) {
        LaidContent content;
        // Every file gets the same text, whatever its kind, as the name and the place alone decide
        // the refusal.
        content.Write(Format("mine/{0}", test.file), R"({"objects": []})");
        EXPECT_EQ(content.PackErrors(), content.Path("mine/") + test.file + test.fault);
    }

    // What is neither a file nor a folder at the root is not passed over either.
    LaidContent odd;
    // The script is in its proper place, so the two lines expected below come from the link and
    // the pipe alone. At the root a dangling link is also told which folders may hold files.
    odd.Write("mine/scripts/Main.lua", "-- main").Link("mine/Notes.txt", "gone.txt");
    ASSERT_EQ(mkfifo(odd.Path("mine/pipe").c_str(), 0600), 0);
    EXPECT_EQ(odd.PackErrors(),
              odd.Path("mine/Notes.txt") +
                  ": the link to gone.txt leads nowhere, and a content folder holds files only in its "
                  "folders scripts, tables, bundles, resources, package, mirror\n" +
                  odd.Path("mine/pipe") + ": it is neither a file nor a folder, so it cannot be packed");

    // Where the client finds them, and a hidden file that is nobody's.
    LaidContent content;
    // Town may lie in town@en, so neither the case nor the variant after @ counts when the folder
    // is matched to the scene. Under resources/ a scene may have another folder name, and the
    // hidden file at the root is passed over in silence.
    for (const char* scene : {"bundles/Meadow2/Meadow2.scene.json", "bundles/town@en/Town.scene.json",
                              "resources/Levels/Dungeon.scene.json", ".gitignore"}) {
        content.Write(Format("mine/{0}", scene), R"({"objects": []})");
    }
    // A template may lie in a nested bundle folder, the very place where a scene was refused
    // above.
    content.Write("mine/bundles/ui/garden/Flower.template.json", "{}").Write("mine/scripts/Main.lua", "-- main");
    EXPECT_EQ(content.PackErrors(), "");
}

}  // namespace
