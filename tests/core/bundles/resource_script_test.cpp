/*
 * Checks the resource functions as Lua scripts call them, against content packed for the test.
 * Scripts start loads and wait with Yield until the answer arrives, or the C++ side ends the loads
 * with FinishLoads. C++ then reads what lies outside the script: open bundles, pools, preload
 * counts and logged errors.
 */
#include "core/bundles/bundle_system_test.h"
#include "core/pools/pool_ctrl.h"
#include "core/pools/pool_module.h"
#include "platform/script/script_error.h"

using namespace engine;
using GameBase::PoolCtrl;
using GameBase::PoolModule;

namespace {

class ResourceScripts : public BundleSystemTest {
protected:
    ResourceScripts() {
        // The badge gives no size of its own, so the width of 300 in the holder test comes from
        // the frame. Both have to be written before the pack.
        content.Write("resources/Parts/Badge.template.json", R"({"RectTransform": {}})")
            .Write("resources/Frame.template.json",
                   R"({"RectTransform": {"size": [300, 200]}, "AssetHolder": {"Asset": "Badge"}})");
        PackAndStart();
        SetGlobal("manager", ResourceManager::GetInst());
        RunLua("Res = OrvoFramework.ResourceManager");
    }
};

TEST_F(ResourceScripts, APooledTemplateIsLoadedSpawnedReturnedAndReleased) {
    const Ref<GameObject> skillRoot = GameObject::Create("SkillRoot");
    Single<BundleHooks>().getPoolRoot = [&](PoolRootType) { return skillRoot; };
    // UnSpawn only puts the hero back into its pool. Releasing the template is what ends the
    // object, so the script's reference goes dead.
    RunLuaRoutine(R"(
        local pool
        Res.LoadPrefabAsyncAndCreatePool("Hero", function(answer) pool = answer end)
        Yield(function() return pool ~= nil end)
        hero = pool:Spawn(Vector3.New(1, 2, 3), Quaternion.Euler(0, 0, 0))
        check(hero.transform.parent.name, "SkillRoot")
        check(hero.transform:Find("Hand").position.y, 2)
        check(pool:UnSpawn(hero), true)
        Res.ReleaseResource("Hero")
        check(Object.IsAlive(hero), false))");

    SwitchScene();
    SwitchScene();
    EXPECT_FALSE(IsOpen("weapons"));
}

TEST_F(ResourceScripts, ListsOfPoolsAreLoadedAndCleared) {
    RunLuaRoutine(R"(
        local pools, finished = 0, false
        list = {Hero = PoolRootType.ACTOR, Sword = PoolRootType.SKILL}
        manager:PreloadPrefabListAsync(list, function() pools = pools + 1 end)
        check(Res.CheckAndListenLoadFinish(function() finished = true end), true)
        Yield(function() return finished end)
        check(pools, 2))");
    EXPECT_EQ(PoolModule::Instance()->GetPools().size(), 2U);
    EXPECT_TRUE(ResourceManager::GetPreloadCount("Hero")->cache);

    // Stranger has no pool behind it, and clearing has to pass over such a name.
    RunLua("list.Stranger = 0; manager:ClearPoolByList(list)");
    EXPECT_TRUE(PoolModule::Instance()->GetPools().empty());
}

TEST_F(ResourceScripts, APoolKeepsTheCacheFlagOfItsFirstLoad) {
    // Hero is asked for with cache true and then false, and stays true. Sword comes first through
    // a plain load, so the later true does not change its false.
    RunLua(R"(
        local function ignore() end
        Res.LoadPrefabAsyncAndCreatePool("Hero", ignore, PoolRootType.ACTOR, true)
        Res.LoadPrefabAsyncAndCreatePool("Hero", ignore, PoolRootType.ACTOR, false)
        Res.LoadPrefabAsync("Sword", ignore)
        Res.LoadPrefabAsyncAndCreatePool("Sword", ignore, PoolRootType.SKILL, true))");
    FinishLoads();
    const auto hero = ResourceManager::GetPreloadCount("Hero");
    const auto sword = ResourceManager::GetPreloadCount("Sword");
    ASSERT_TRUE(hero && sword);
    EXPECT_TRUE(hero->cache && hero->isPool);
    EXPECT_EQ(hero->count, 2);
    EXPECT_FALSE(sword->cache);
    EXPECT_EQ(hero->times + sword->times, 0);
}

TEST_F(ResourceScripts, TheTableReaderListsFullPathsOnceAndHandsOnWhatItReads) {
    ResourceManager::ConfigFileClass& reader = ResourceManager::ConfigFile();
    EXPECT_TRUE(reader.AddSearchPath("/data/b"));
    EXPECT_TRUE(reader.AddSearchPath("/data/a", true));
    // A path already listed is refused and not moved, though true asks for the front place.
    EXPECT_FALSE(reader.AddSearchPath("/data/b", true));
    EXPECT_THAT(reader.SearchPaths(), testing::ElementsAre("/data/a", "/data/b"));
    try {
        reader.AddSearchPath("data/c");
        ADD_FAILURE() << "a relative path was listed";
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(), "data/c is not a full path");
    }

    std::vector<std::string> handed;
    const auto keep = [&](const std::string& text) { handed.push_back(text); };
    EXPECT_EQ(reader.LoadConfigWithFunc("string/Hint", keep), "\"hello\"");
    EXPECT_EQ(reader.LoadConfigWithFunc("string/Absent", keep).value_or(""), "");
    EXPECT_EQ(reader.LoadConfigWithFunc("string/Hint", nullptr), "\"hello\"");
    // Three reads and one text handed on: the absent file calls nobody, and the last read had no
    // function to call.
    EXPECT_THAT(handed, testing::ElementsAre("\"hello\""));
}

TEST_F(ResourceScripts, AnActorIsPlacedScaledAndReadyToGoBack) {
    Single<BundleHooks>().setUpActor = [](GameObject& object, const GameBase::PoolPtr& pool, int, int) {
        const Ref<PoolCtrl> control = object.GetOrAddComponent<PoolCtrl>();
        control->ReleaseTo(pool);
        return control;
    };
    // Facing (1, 0) on the ground means along x, a turn of 90 degrees from z, and 150 is a
    // percentage, so the scale is 1.5. The first actor is still out when the second is made, hence
    // two different objects.
    RunLuaRoutine(R"(
        local actor
        Res.LoadPrefabAsyncAndCreateActorCtrl(1, 2, 4, 0, 6, 1, 0, "Hero", 150, function(answer) actor = answer end)
        Yield(function() return actor ~= nil end)
        check(actor.transform.position.z, 6)
        check(actor.transform.eulerAngles.y, 90)
        check(actor.transform.localScale.x, 1.5)
        check(Res.LoadPrefabSyncAndCreateActorCtrl(1, 2, 0, 0, 0, 0, 0, "Hero", 100) ~= actor, true)
        check(Res.LoadPrefabSyncAndCreateActorCtrl(1, 2, 0, 0, 0, 0, 1, "Nobody", 100), nil))");

    // TakeErrors removes what it counts, so the two later counts leave out messages that also name
    // Nobody.
    EXPECT_EQ(log.TakeErrors("Nobody"), 3);
    EXPECT_EQ(log.TakeErrors("CreateActor:kPool == null"), 1);
    EXPECT_EQ(log.TakeErrors("traceback"), 1);
}

TEST_F(ResourceScripts, TablesAndPackagedResourcesAreReadAndAHolderFillsItsParent) {
    // Resource names match in either case, as frame and Frame give the same object. A holder makes
    // its badge once and then returns the same one.
    RunLua(R"(
        check(Res.LoadMultiLngConfig("string/Hint"), '"hello"')
        check(Res.LoadFile("string/Hint", ".json"), '"hello"')
        check(Res.LoadConfigBytes("string/Absent"), nil)
        check(Resources.Load("frame", typeof(GameObject)), Res.LoadPrefabFromResource("Frame"))

        local holder = Object.Instantiate(Resources.Load("Frame")):GetComponent(typeof(AssetHolder))
        local badge = holder:GetGameObject()
        check(holder:GetGameObject(nil), badge)
        holder:FillRectParent()
        check(badge.transform.rect.width, 300))");
    EXPECT_THAT(ErrorOf("Res.GetDefaultConfigPath('Common')"), testing::HasSubstr("has no folder"));
}

TEST_F(ResourceScripts, AnAnswerForAClosedStateIsDropped) {
    RunLua("Res.LoadPrefabAsync('Hero', function() error('too late') end)");
    // A new Lua state takes the place of the one that asked. The load itself still runs to its
    // end, as the open bundle shows; only the callback is dropped.
    OpenLua();
    FinishLoads();
    EXPECT_TRUE(IsOpen("heroes"));
}

}  // namespace
