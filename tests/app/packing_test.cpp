/*
 * Runs the packer as a program on small content folders and compares its exit code and its
 * messages word for word. Each test starts from faulty input, then mends it step by step until the
 * packing succeeds. The state of the folder carries over from one run to the next, so the order of
 * the runs matters.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "app/programs.h"
#include "platform/base/format.h"

namespace {

using namespace programs;
using engine::Format;
namespace fs = std::filesystem;

/// The README's "Your own game": a folder of one's own over the sample and its art.
std::string PackOwnGame(std::string_view options = "--key key.pem") {
    // With the default options the key lies in the test's own folder, so the user's configuration
    // folder plays no part; the key test passes its own options.
    return Format("orvo-pack {0} '{1}' '{2}' my_content out", options, SAMPLE_CONTENT, SAMPLE_ART);
}

// The faults come out in three rounds, because the packer stops after a group of them: first
// misplaced, linked, clashing and unreadable names, then the scene's folder, then unknown
// suffixes. The misplaced scene is there from the start, but the first run does not mention it.
TEST_F(Programs, ThePackerTakesOnlyTheGamesOwnFilesAndSaysWhereAMisplacedOneBelongs) {
    folder.Write("outside/Secret.lua", "return 'secret'");
    folder.Write("my_content/Main.lua", MainThatRuns(""));
    folder.Write("my_content/scripts/Foo/A.lua", "return 'A'");
    folder.Write("my_content/scripts/Foo/a.lua", "return 'a'");
    // The byte E9 stands alone here, which is not valid UTF-8; the message must show it escaped.
    folder.Write("my_content/bundles/props/caf\xE9.txt", "");
    folder.Write("my_content/bundles/ui/garden/Meadow2.scene.json", R"({"objects": []})");
    fs::create_symlink(folder / "outside/Secret.lua", folder / "my_content/scripts/Secret.lua");

    EXPECT_EQ(Run(PackOwnGame()), 1);
    // After the lines that tell of the new key.
    EXPECT_THAT(output,
                testing::EndsWith(Format(
                    "\nmy_content/Main.lua: a content folder holds files only in its folders scripts, tables, bundles, "
                    "resources, package, mirror; a script belongs in scripts/\n"
                    "my_content/scripts/Secret.lua: it links to {0}, outside the content folders, and only what lies "
                    "inside them is packed; copy it into the content instead\n"
                    "my_content/scripts/Foo/A.lua and my_content/scripts/Foo/a.lua: their names differ only in case, "
                    "so a file system that ignores case would hold one of them alone; rename one\n"
                    "my_content/bundles/props: the name \"caf\\xE9.txt\" in it is not UTF-8, which bundles and the "
                    "client take names in; rename it\n"
                    "Nothing was packed.\n",
                    fs::canonical(folder / "outside/Secret.lua"))));

    // Mends the four faults of the first run, leaving only the scene's.
    fs::rename(folder / "my_content/Main.lua", folder / "my_content/scripts/Main.lua");
    fs::remove(folder / "my_content/scripts/Foo/a.lua");
    fs::remove(folder / "my_content/scripts/Secret.lua");
    fs::remove(folder / "my_content/bundles/props/caf\xE9.txt");
    EXPECT_EQ(Run(PackOwnGame()), 1);
    // Compared in full, unlike the first output, since the key exists by now and no lines about it
    // come ahead.
    EXPECT_EQ(output,
              "my_content/bundles/ui/garden/Meadow2.scene.json: the scene belongs in bundles/Meadow2/, as the client "
              "asks for a scene from the bundle of its own name, or in resources/\nNothing was packed.\n");

    fs::create_directories(folder / "my_content/bundles/Meadow2");
    fs::rename(folder / "my_content/bundles/ui/garden/Meadow2.scene.json",
               folder / "my_content/bundles/Meadow2/Meadow2.scene.json");
    // Written in the opposite order to that of the messages, which follow the paths' alphabet.
    folder.Write("my_content/bundles/sounds/chirp.mp3", "ID3");
    folder.Write("my_content/bundles/props/Hero.fbx", "");
    EXPECT_EQ(Run(PackOwnGame()), 1);
    EXPECT_EQ(output,
              "my_content/bundles/props/Hero.fbx: no type of asset has this suffix, and no other file uses it; a "
              "model is taken as .glb or .gltf\n"
              "my_content/bundles/sounds/chirp.mp3: no type of asset has this suffix, and no other file uses it; a "
              "sound is taken as .ogg or .wav\nNothing was packed.\n");

    fs::remove(folder / "my_content/bundles/sounds/chirp.mp3");
    fs::remove(folder / "my_content/bundles/props/Hero.fbx");
    EXPECT_EQ(Run(PackOwnGame()), 0) << output;
    // Bundles are named in lower case: Meadow2 gives "meadow2", and the scripts in Foo give
    // "lua_foo".
    EXPECT_TRUE(fs::exists(folder / "out/mirror/main/assets/Android/meadow2.orvo3d"));
    EXPECT_TRUE(fs::exists(folder / "out/mirror/main/assets/Android/lua_foo.orvo3d"));
}

TEST_F(Programs, ThePackerSaysHowToNameTheKeyWhenItsFolderCannotBeMade) {
    // A plain file in the place of the home folder makes creating anything below it fail, whatever
    // rights the test runs with.
    folder.Write("home", "a file, where the user's folder should be");
    // XDG_CONFIG_HOME is unset so that the packer falls back on .config in HOME, even where the
    // variable is set for the tests.
    EXPECT_EQ(Run("env -u XDG_CONFIG_HOME HOME=home " + PackOwnGame("")), 1);
    EXPECT_EQ(output,
              "cannot create home/.config/orvo-pack: Not a directory; name the key's file with --key FILE, or a "
              "configuration folder that can be written with XDG_CONFIG_HOME\nNothing was packed.\n");

    // Each way out packs.
    fs::create_directories(folder / "my_content");
    EXPECT_EQ(Run("env HOME=home XDG_CONFIG_HOME=config " + PackOwnGame("")), 0) << output;
    EXPECT_THAT(output, testing::HasSubstr("Made the key that signs the mirror's files: config/orvo-pack/"));
    // A named key needs no configuration folder, so the same unusable HOME no longer matters.
    EXPECT_EQ(Run("env -u XDG_CONFIG_HOME HOME=home " + PackOwnGame("--key key.pem")), 0) << output;

    // Here the named file itself lies below the plain file, so the advice is about --key alone.
    EXPECT_EQ(Run("env -u XDG_CONFIG_HOME HOME=home " + PackOwnGame("--key home/key.pem")), 1);
    EXPECT_EQ(output,
              "cannot create home: Not a directory; name with --key FILE a file that can be made\n"
              "Nothing was packed.\n");
}

}  // namespace
