/*
 * Packs a small set of content for each test and checks how bundles and packaged resources load,
 * refer to each other and unload. The references form a chain: the Town scene uses the Crate
 * template from props/boxes, Crate uses the paint Red from a paints variant, and the English Red
 * uses a built-in primer. Tests either open a bundle through the content helper or open its file
 * alone, which shows what happens when the rest of the chain is closed.
 */
#include "platform/assets/asset_bundle_manifest.h"
#include "platform/assets/paint.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/os/files.h"
#include "platform/scene/scene_manager.h"
#include "support/content/test_content.h"
#include "support/engine/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Bundles : public EngineTest {
protected:
    // Writes the sources and packs them last, so that a test starts with finished files. The part
    // after @ in a folder name becomes the variant at the end of the bundle's file name, as in
    // paints.orvo3d.en. The names "rust amber" turn the one palette file into two paints.
    Bundles() {
        content.Write("bundles/paints@en/red.paint.json", R"({"shade": 1, "undercoat": "primer"})")
            .Write("bundles/paints@th/red.paint.json", R"({"shade": 2})")
            .Write("bundles/Props/Boxes/Crate.template.json", R"({"children": [{"name": "Lid"}],
                "components": [{"type": "Painted", "paint": "Red", "part": "./Lid"}]})")
            .Write("bundles/Props/Boxes/Crate.paint.json", "{}")
            .Write("bundles/Props/Boxes/Notes.txt", "\xEF\xBB\xBFhandle with care")
            .Write("bundles/town/Town.scene.json", R"({"objects": [{"name": "Stack",
                "children": [{"name": "Top", "template": "Crate"}]}]})")
            .Write("resources/Launcher.scene.json", R"({"objects": [{"name": "Logo"}]})")
            .Write("resources/Skins/warm.palette", "")
            .Write("resources/Skins/warm.names", "rust amber")
            .Write("resources/Skins/warm.palette.json", R"({"shade": 5})")
            .Pack();
    }

    // Opens just this file and none of the bundles it refers to.
    std::shared_ptr<AssetBundle> OpenAlone(std::string_view name) {
        return AssetBundle::LoadFromFile(content.BundleFile(name));
    }

    static constexpr std::string_view kBoxes = "props/boxes.orvo3d";

    TestContent content;
};

TEST_F(Bundles, ASceneWithNestedTemplatesLoadsWhileItsBundleIsOpen) {
    EXPECT_FALSE(Scenes().CanLoad("Town"));
    const auto town = content.Open("town");
    EXPECT_TRUE(town->HasScenes());
    Scenes().LoadScene("Town");
    // The scene's objects are looked up only after a frame has run.
    Step();

    const Ref<GameObject> copy = Instantiate(*GameObject::Find("Stack"));
    const Ref<Painted> top = copy->GetComponentInChildren<Painted>();
    // The reference "./Lid" is relative to the crate, so in a copy it must lead to the copy's own
    // Lid and not to that of the original.
    EXPECT_EQ(top->part, copy->transform().Find("Top/Lid"));
    EXPECT_EQ(top->paint->undercoat->shade, 9) << "from a third bundle, and from there a built-in file";

    town->Unload(true);
    EXPECT_FALSE(Scenes().CanLoad("Town"));
}

TEST_F(Bundles, AssetsAreFoundByNameAndTypeAndLoadedOnce) {
    const auto boxes = content.Open("props/boxes");

    // Names match without regard to case, and the template and the paint share the name Crate: an
    // untyped request gives the template, a typed one picks by kind.
    EXPECT_TRUE(boxes->LoadAsset("CRATE").As<GameObject>());
    EXPECT_EQ(boxes->LoadAsset("crate"), boxes->LoadAsset<GameObject>("Crate"));
    EXPECT_EQ(boxes->LoadAsset<Paint>("crate")->GetName(), "Crate");
    // The byte order mark at the start of the file is not part of the text.
    EXPECT_EQ(boxes->LoadAsset<TextAsset>("notes.txt.bytes")->GetText(), "handle with care");
    // Lid is a child inside the template, not an asset of the bundle.
    EXPECT_FALSE(boxes->LoadAsset("Lid"));
    EXPECT_EQ(boxes->LoadAllAssets().size(), 3U);
    // The template's GameObject does not count as an Asset, which leaves the paint and the text.
    EXPECT_EQ(boxes->LoadAllAssets(ObjectKind::Of<Asset>()).size(), 2U);
}

TEST_F(Bundles, ReferencesUseWhicheverVariantIsOpenAndOpenNone) {
    // Opens the bundle and loads Crate anew on each call, so that the reference is looked up among
    // the bundles open at that moment.
    const auto paintOfCrate = [&] {
        return OpenAlone(kBoxes)->LoadAsset<GameObject>("Crate")->GetComponent<Painted>()->paint;
    };
    EXPECT_FALSE(paintOfCrate());
    EXPECT_TRUE(log.Has("no open bundle holds the Paint \"Red\""));

    const auto thai = OpenAlone("paints.orvo3d.th");
    EXPECT_EQ(paintOfCrate()->shade, 2);
}

TEST_F(Bundles, UnloadingDestroysOrKeepsTheAssetsAndSparesCopies) {
    const auto paints = OpenAlone("paints.orvo3d.en");
    for (const bool destroy : {true, false}) {
        const auto boxes = OpenAlone(kBoxes);
        const Ref<GameObject> crate = boxes->LoadAsset<GameObject>("Crate");
        const Ref<GameObject> copy = Instantiate(*crate);
        // This load is still under way when the bundle is unloaded. It must end with no assets
        // instead of staying pending, whichever way the bundle goes.
        const auto late = boxes->LoadAssetAsync("Crate");

        boxes->Unload(destroy);
        Step(2);

        EXPECT_EQ(!crate, destroy);
        // A copy belongs to the scene, so it outlives even the unload that destroys its template.
        EXPECT_TRUE(copy);
        EXPECT_TRUE(late->IsDone());
        EXPECT_THAT(late->assets, IsEmpty());
    }
}

TEST_F(Bundles, PolledOpensAndLoadsEndInALaterFrame) {
    const auto open = AssetBundle::LoadFromMemoryAsync(Files::Read(content.BundleFile("paints.orvo3d.th")));
    // Even with the bytes already in memory the result is not ready at once, so callers have to
    // poll.
    EXPECT_FALSE(open->IsDone());
    ASSERT_TRUE(RunUntil([&] { return open->IsDone(); }));
    EXPECT_EQ(open->bundle->GetName(), "paints.orvo3d.th");

    const auto load = open->bundle->LoadAllAssetsAsync();
    ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }));
    // The polled load gives the same object as a direct one, so the two share what is already
    // loaded.
    EXPECT_THAT(load->assets, ElementsAre(open->bundle->LoadAsset("red")));
}

TEST_F(Bundles, DamageGivesNone) {
    const Bytes whole = Files::Read(content.BundleFile(kBoxes));
    const auto damagedAt = [&](std::string_view entry) {
        Bytes bytes = whole;
        // Flips one bit a few bytes past the name, which must first occur in the file at the entry
        // itself.
        bytes[AsText(bytes).find(entry) + entry.size() + 4] ^= 0x10;  // an entry's data follows its name
        return bytes;
    };

    EXPECT_FALSE(AssetBundle::LoadFromMemory({whole.begin(), whole.end() - 30}));
    EXPECT_FALSE(AssetBundle::LoadFromMemory(damagedAt(BundleIndex::kEntryName)));
    EXPECT_FALSE(OpenAlone("absent.orvo3d"));
    // A cut-off file, a damaged index and an absent file each give no bundle and one logged error.
    EXPECT_EQ(log.TakeErrors("cannot open the bundle"), 3);

    // Damage inside one entry does not stop the bundle from opening: only that entry fails, with
    // an error naming the bundle and the file.
    const auto bundle = AssetBundle::LoadFromMemory(damagedAt("Notes.txt"));
    EXPECT_FALSE(bundle->LoadAsset("Notes.txt.bytes"));
    EXPECT_TRUE(bundle->LoadAsset<Paint>("Crate"));
    EXPECT_EQ(log.TakeErrors("props/boxes.orvo3d:Notes.txt"), 1);
}

TEST_F(Bundles, TheManifestOutlivesItsBundle) {
    // The pointer to the bundle is gone after this line, and the manifest has to answer without
    // it.
    const auto manifest = OpenAlone("Android")->LoadAsset<AssetBundleManifest>("AssetBundleManifest");

    EXPECT_THAT(manifest->GetAllAssetBundlesWithVariant(), ElementsAre("paints.orvo3d.en", "paints.orvo3d.th"));
    EXPECT_THAT(manifest->GetDirectDependencies("town.orvo3d"), ElementsAre(kBoxes));
    // The reference to Red counts as the English variant alone, though both variants hold that
    // paint.
    EXPECT_THAT(manifest->GetAllDependencies("town.orvo3d"), ElementsAre(kBoxes, "paints.orvo3d.en"));
    EXPECT_THAT(manifest->GetAllDependencies("unknown"), IsEmpty());
}

TEST_F(Bundles, PackagedResourcesAndScenesNeedNoBundle) {
    // Starts the engine afresh and mounts the resources, with no bundle opened before the scene
    // and paints are asked for.
    RestartEngine();
    Resources::Mount();
    EXPECT_TRUE(Scenes().LoadScene("Launcher"));

    const auto paints = Resources::LoadAll<Paint>("skins/Warm");
    ASSERT_EQ(paints.size(), 2U);
    EXPECT_EQ(paints[1]->GetName(), "amber");
    EXPECT_EQ(paints[1]->shade, 5);
    // Load gives the first of the assets that LoadAll lists for the name.
    EXPECT_EQ(Resources::Load<Paint>("Skins/warm"), paints[0]);
    EXPECT_FALSE(Resources::Load<GameObject>("Skins/warm"));
    EXPECT_TRUE(Resources::Load<Paint>("test_builtins/primer"));
}

TEST_F(Bundles, UnusedPackagedAssetsAreUnloadedAndComeBackWhenAskedFor) {
    const Ref<Paint> rust = Resources::Load<Paint>("Skins/warm");
    // Keeps amber's id but no reference to it, while rust stays referenced. Both come from one
    // palette file, so the test shows that use is judged for each asset and not for the file.
    const int amberId = Resources::LoadAll<Paint>("Skins").at(1)->GetInstanceID();

    Resources::UnloadUnused();

    const auto paints = Resources::LoadAll<Paint>("Skins");
    EXPECT_TRUE(rust);
    EXPECT_EQ(paints.at(0), rust);
    // A new id proves that amber was really unloaded and made again.
    EXPECT_NE(paints.at(1)->GetInstanceID(), amberId);
}

}  // namespace
