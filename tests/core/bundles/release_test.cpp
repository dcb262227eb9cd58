/*
 * Checks when bundles leave memory once their holders let go. The tests take references through
 * loads, give them back through releases, then let SwitchScene or CheckDelayRemoveAB decide what
 * goes. IsOpen tells whether a bundle is still there, and a Ref that turns false tells that its
 * asset went with it.
 */
#include "core/bundles/bundle_system_test.h"
#include "platform/render/textures/sprite.h"

using namespace engine;

namespace {

class Release : public BundleSystemTest {
protected:
    Release() { PackAndStart(); }
};

TEST_F(Release, TheSweepFreesABundleAfterFifteenSecondsAndItsDependencyAfterFifteenMore) {
    const Ref<GameObject> hero = LoadTemplate("Hero");
    const Ref<GameObject> copy = Instantiate(*hero);
    ResourceManager::ReleaseResource("Hero");

    SwitchScene(14);
    EXPECT_TRUE(hero);
    // 14 + 1.001 is just past fifteen seconds after the release. The copy is an object of its own
    // and stays.
    SwitchScene(1.001);
    EXPECT_FALSE(hero);
    EXPECT_TRUE(copy);
    // The dependency starts its own wait only when the bundle that needs it is gone, so it takes
    // one more switch.
    EXPECT_TRUE(IsOpen("weapons"));
    SwitchScene();
    EXPECT_FALSE(IsOpen("weapons"));
}

TEST_F(Release, ReferencesAreCountedAndAReturningReferrerKeepsTheBundle) {
    for (const std::string key : {"", "own"}) {
        for (int i = 0; i < 2; ++i) Module().LoadPrefabAsync("Sword", nullptr, key);
        FinishLoads();
        Module().ReleaseResource("Sword", key, true);
        SwitchScene();
        EXPECT_TRUE(IsOpen("weapons")) << key;

        Module().ReleaseResource("Sword", key, true);
        // Loading before the next sweep brings the count from zero back to one, which must call
        // off the pending removal.
        Module().LoadPrefabAsync("Sword", nullptr, key);
        SwitchScene();
        EXPECT_TRUE(IsOpen("weapons")) << key;

        Module().ReleaseResource("Sword", key, true);
        SwitchScene();
        EXPECT_FALSE(IsOpen("weapons")) << key;
    }
}

TEST_F(Release, DuringACleanUpOnlyLowMemoryDevicesUnloadAtOnce) {
    Single<BundleHooks>().isCleaningUp = [] { return true; };
    for (const auto mode : {AssetBundleReleaseMode::IMMEDIATELY, AssetBundleReleaseMode::DELAY}) {
        AssetBundleModule::ReleaseMode = mode;
        LoadTemplate("Hero");
        ResourceManager::ReleaseResource("Hero");
        // No switch runs after the release, so a bundle that is closed here was unloaded by the
        // release itself.
        EXPECT_EQ(IsOpen("weapons"), mode == AssetBundleReleaseMode::DELAY);
    }
}

TEST_F(Release, ASpriteBundleLastsUntilASceneSwitchAndLaterHoldersAreCountedRight) {
    const Ref<Sprite> coin = LoadIcon(1);
    Module().ReleaseResource("icons", "", false);
    // Four times the usual wait, and still the timed check must leave the sprite bundle alone.
    clock->Skip(60);
    Module().CheckDelayRemoveAB();
    EXPECT_TRUE(coin);

    SwitchScene();
    for (int i = 0; i < 2; ++i)
        Module().LoadAssetBundleAsync("icons.orvo3d", "", LoadedABType::UNLOAD_BY_DEPENDENCES, nullptr);
    Module().ReleaseResource("icons", "", false);
    SwitchScene();
    EXPECT_TRUE(coin);

    Module().ReleaseResource("icons", "", false);
    SwitchScene();
    EXPECT_FALSE(coin);
}

TEST_F(Release, AResidentBundleStaysAlsoAfterASpriteWasTakenFromIt) {
    const Ref<Sprite> noise = LoadIcon(4);
    SwitchScene();
    SwitchScene();
    EXPECT_TRUE(noise);
}

TEST_F(Release, ASpriteCanOutliveItsBundle) {
    Ref<Sprite> coin;
    Module().LoadSprite(
        UIConfigTypeEnum::Icon, 1, [&](const Ref<Sprite>& sprite) { coin = sprite; }, false);
    FinishLoads();
    SwitchScene();
    SwitchScene();

    EXPECT_FALSE(IsOpen("icons"));
    EXPECT_TRUE(coin->GetTexture());
}

TEST_F(Release, EveryLoadGivesBackExactlyOneReferenceInAnyOrder) {
    // c: cancel, r: release, a: the answer comes
    for (const std::string_view order : {"car", "cra", "rca", "ra", "acr"}) {
        Module().LoadAssetBundleAsync("weapons.orvo3d", "", LoadedABType::UNLOAD_BY_DEPENDENCES,
                                      nullptr);  // another holder
        FinishLoads();
        bool isAnswered = false;
        const int id = ResourceManager::LoadPrefabAsync("Sword", [&](const Ref<GameObject>&) { isAnswered = true; });
        for (const char step : order) {
            if (step == 'c') ResourceManager::CloseCallBack(id);
            if (step == 'r') ResourceManager::ReleaseResource("Sword");
            if (step == 'a') FinishLoads();
        }

        // For "car" a stands at 1 and c at 0, so no answer may come. "ra" has no c, and find then
        // gives npos, the largest value, so the answer is expected.
        EXPECT_EQ(isAnswered, order.find('a') < order.find('c')) << order;
        SwitchScene();
        // A second reference given back by mistake would close the bundle here; one not given back
        // would keep it open after the last release below.
        EXPECT_TRUE(IsOpen("weapons")) << order;
        Module().ReleaseResource("weapons", "", false);
        SwitchScene();
        EXPECT_FALSE(IsOpen("weapons")) << order;
    }
}

TEST_F(Release, ATemplateThatWasNotLoadedCannotBeReleased) {
    Module().LoadPrefabAsync("Sword", nullptr);
    FinishLoads();
    // Sword was loaded through the module, so the manager has no count for it and must refuse
    // without touching the module's reference.
    ResourceManager::ReleaseResource("Sword");
    SwitchScene();

    EXPECT_EQ(log.TakeErrors("[ReleaseResource]not preload this assetbundle:Sword"), 1);
    EXPECT_TRUE(IsOpen("weapons"));
}

}  // namespace
