/*
 * Times handing out and taking back an object tree of twenty nodes. The first case spawns from a
 * pool and returns the object to it; the second instantiates the template and destroys the copy
 * each time.
 */
#include <benchmark/benchmark.h>

#include "core/pools/game_object_pool.h"
#include "platform/scene/engine.h"
#include "platform/scene/loop/destruction.h"

using namespace engine;

namespace {

Ref<GameObject> MakeTemplateOf20() {
    const Ref<GameObject> root = GameObject::CreateTemplate("Thing");
    // Counts from 1 because the root is the first of the twenty.
    for (int node = 1; node < 20; ++node) GameObject::Create("Part", root->transform());
    return root;
}

void pool_spawn(benchmark::State& state) {
    const Engine engine(std::make_shared<VirtualClock>());
    GameBase::GameObjectPool pool("Thing", MakeTemplateOf20(), 1, nullptr, false, GameObject::Create(), false);
    for (auto _ : state) pool.UnSpawn(pool.Spawn({1, 2, 3}, {}));
}
BENCHMARK(pool_spawn);

void pool_spawn_baseline(benchmark::State& state) {
    const Engine engine(std::make_shared<VirtualClock>());
    const Ref<GameObject> original = MakeTemplateOf20();
    for (auto _ : state) {
        DestroyImmediate(Instantiate(*original, {1, 2, 3}, {}));
        // Reclaiming is part of the loop, so its cost counts towards each copy.
        Destruction::Reclaim();
    }
}
BENCHMARK(pool_spawn_baseline);

}  // namespace
