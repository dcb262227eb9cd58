/*
 * Checks the object pools, from creation and reuse through timed release to the collection of idle
 * pools, and the timers that change a material. Pools are made by name through the shared module,
 * and a spawned object carries a PoolCtrl by which it can send itself back. Time passes only when
 * a test steps the engine or updates a timer itself, so delays can be checked on both sides of
 * their end.
 */
#include "core/pools/pool_ctrl.h"
#include "core/pools/pool_module.h"
#include "core/timers/material_timer.h"
#include "platform/render/meshes/primitives.h"
#include "platform/render/renderers/renderer.h"
#include "platform/scene/copy_budget.h"
#include "support/engine/engine_test.h"

using namespace GameBase;

namespace {

class Pools : public EngineTest {
protected:
    Ref<GameObject> prefab = MakeTemplate(R"({"children": [{"name": "Part", "active": false}]})");
    std::shared_ptr<PoolModule> module = PoolModule::Instance();
};

TEST_F(Pools, ObjectsAreInitialisedOnceAndReusedInOrder) {
    int made = 0;
    const PoolPtr pool = module->CreatePool("Thing", prefab, 2, true, nullptr, [&](auto) { ++made; });
    const Ref<GameObject> first = pool->Spawn({1, 2, 3}, {});
    EXPECT_EQ(first, pool->GetAllObjects().front());
    EXPECT_THAT(first->transform().GetPosition(), IsNear(1, 2, 3));
    // The template's Part is inactive, so it is the spawn that switches it on.
    EXPECT_TRUE(first->transform().GetChild(0).gameObject().IsActiveInHierarchy());

    EXPECT_TRUE(pool->UnSpawn(first));
    EXPECT_FALSE(pool->UnSpawn(first));
    EXPECT_EQ(log.TakeErrors("Object has UnSpawn!"), 1);
    pool->PrePopulate(5);
    // Five is the total and not an addition: the objects made earlier count, and each has gone
    // through the initialiser once.
    EXPECT_EQ(made, 5);
    EXPECT_EQ(pool->GetAvailableCount(), 5);

    // The object next in line is destroyed behind the pool's back. One spawn comes back empty and
    // uses up the dead entry, and the next gives a live object.
    engine::DestroyImmediate(pool->GetUnspawnObjects().front());
    EXPECT_FALSE(pool->Spawn({}, {}));
    EXPECT_TRUE(pool->Spawn({}, {}));
}

TEST_F(Pools, ATimedReleaseWaitsOutABattlePauseAndHappensOnce) {
    bool isPaused = true;
    PoolCtrl::IsBattlePaused = [&] { return isPaused; };
    const Ref<GameObject> object = module->CreateObject("Thing", prefab, false, {4, 0, 0}, {});
    const Ref<PoolCtrl> control = object->GetComponent<PoolCtrl>();
    control->AllowPause = true;
    control->Release(0.5F);
    // A full second passes in the pause, twice the delay, and none of it counts. Afterwards 0.4 s
    // is still short of 0.5 s, and 0.6 s is past it.
    RunFor(1);
    isPaused = false;
    RunFor(0.4);
    EXPECT_TRUE(object->IsActiveSelf());
    RunFor(0.2);
    EXPECT_FALSE(object->IsActiveSelf());
    EXPECT_THAT(object->transform().GetPosition(), IsNear(0, 0, 0));

    control->Release();
    EXPECT_EQ(log.TakeErrors("Release error!"), 1);
    // Asking for an existing name gives the existing pool. It holds the object once, so the
    // refused second release added nothing.
    EXPECT_EQ(module->CreatePool("Thing")->GetAvailableCount(), 1);
}

TEST_F(Pools, IdlePoolsAreCollectedDownToFive) {
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) module->CreatePool(name, prefab, 1);
    module->CreatePool("a")->Spawn({}, {});
    module->GCPoolActive = true;
    StepBy(31);
    module->OnUpdate();
    // Six of the seven pools have nothing spawned, yet only two are removed, since collection
    // stops at five. Pool "a" has an object in use and must be among those left.
    EXPECT_EQ(module->GetPools().size(), 5U);
    EXPECT_TRUE(module->CheckPoolExist("a"));
}

TEST_F(Pools, RootsInsideTemplatesAreRefusedAndCopiesStopAtTheirBound) {
    const Ref<GameObject> shelf = GameObject::Create("Shelf");
    const Ref<GameObject> slot = GameObject::Create("Slot", shelf->transform());
    // Both the template itself and an object below it are refused as the root, as each copy would
    // otherwise become part of the next one.
    for (const Ref<GameObject>& root : {shelf, slot}) {
        EXPECT_THAT([&] { module->CreatePool("Hoard", shelf, 1, false, root); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("pool \"Hoard\" cannot keep its objects inside")));
    }

    // Each pool's copies go into the other's template, so every spawn copies what the last one made.
    engine::Single<engine::CopySettings>().mostObjects = 100;
    const Ref<GameObject> skills = GameObject::Create("Skills");
    const Ref<GameObject> particles = GameObject::Create("Particles");
    const PoolPtr pools[] = {module->CreatePool("Inward", skills, 0, false, particles),
                             module->CreatePool("Outward", particles, 0, false, skills)};
    const auto spawnInTurn = [&] {
        // If each spawn adds just a copy of its template, the two trees grow as 1, 1, 2, 3, 5 and
        // so on to 89 and 144. Copying the 144 breaks the bound of 100 and leaves 233 objects,
        // below the 300 checked last.
        for (int spawn = 0; spawn < 30; ++spawn) pools[spawn % 2]->Spawn({}, {});
    };
    EXPECT_THAT(spawnInTurn, testing::ThrowsMessage<Error>(testing::HasSubstr("would make more than 100 objects")));
    EXPECT_LT(skills->Subtree().size() + particles->Subtree().size(), 300U);
}

using MaterialTimers = EngineTest;

TEST_F(MaterialTimers, ChangeTheObjectsOwnMaterialAlsoInNoTime) {
    const Ref<GameObject> cube = engine::CreatePrimitive(engine::PrimitiveType::Cube);
    const auto material = [&] { return cube->GetComponent<engine::Renderer>()->GetSharedMaterial(); };
    MaterialTimer fade(0, 2, 1, cube, "_Fade", 2.0F, 4.0F);
    for (int step = 0; step < 3; ++step) fade.Update(0.25F);
    // The three updates apply the times 0, 0.25 and 0.5, so the value is halfway from 2 to 4.
    EXPECT_FLOAT_EQ(material()->GetFloat("_Fade"), 3);

    // With a duration of zero, a single update must give the end value.
    MaterialTimer(0, 0, 0, cube, "_Color", Vector4(), Vector4(1, 0, 0, 1)).Update(0.1F);
    EXPECT_EQ(material()->GetMainColor(), Color::Red());
}

}  // namespace
