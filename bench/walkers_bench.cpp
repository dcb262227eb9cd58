#include <benchmark/benchmark.h>
#include <recastnavigation/DetourCrowd.h>

#include "core/bundles/bundle_hooks.h"
#include "core/pools/pool_module.h"
#include "platform/navigation/bake/nav_mesh_baker.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/scene/engine.h"
#include "world/characters/movement/player_move_controller.h"

namespace engine {
namespace {

constexpr int kWalkers = 100;
constexpr float kFrameSeconds = 1.0F / 60;
// Eight seconds: about the shortest time in which a walker gets home again.
constexpr int kFramesPerLeg = 480;

/// A square of 80 metres with a grid of houses on it.
Ref<NavMeshData> BakeTown() {
    NavBakeInput input;
    input.AddGround({.center = {0, -0.5F, 0}, .extents = {40, 0.5F, 40}});
    for (const float x : {-18.0F, -6.0F, 6.0F, 18.0F}) {
        for (const float z : {-18.0F, -6.0F, 6.0F, 18.0F}) {
            input.obstacles.push_back({.center = {x, 2, z}, .extents = {3, 2, 3}});
        }
    }
    return NavMeshData::Decode(BakeNavMesh(input, {.cellSize = 0.3F}, "town"), "town");
}

/// Walkers start on a ring round the houses, and head for the opposite point and home by turns.
Vector3 RingPoint(int walker, bool isOpposite) {
    const float yaw = 360.0F * static_cast<float>(walker) / kWalkers + (isOpposite ? 180.0F : 0.0F);
    return Quaternion::Euler(0, yaw, 0) * Vector3(0, 0, 35);
}

/// Runs `step` once an iteration, and `send(walker, goal)` at the start of each leg.
template <class Send, class Step>
void Walk(benchmark::State& state, Send send, Step step) {
    int frame = 0;
    for (auto _ : state) {
        if (frame % kFramesPerLeg == 0) {
            const bool isOutward = frame / kFramesPerLeg % 2 == 0;
            for (int walker = 0; walker < kWalkers; ++walker) send(walker, RingPoint(walker, isOutward));
        }
        step();
        ++frame;
    }
}

/// Its clips play, but they drive a node that it lacks, so nothing is posed.
Ref<GameObject> MakeBonelessModel() {
    const Ref<GameObject> model = GameObject::CreateTemplate("Walker");
    const auto animation = model->AddComponent<Animation>();
    const Track track = {.path = "Bone", .property = TrackProperty::Position, .times = {0, 1}, .values = {{}, {}}};
    for (const char* name : {"Ani_Walker_Idle_01", "Ani_Walker_Run_01"}) {
        animation->AddClip(AnimationClip::Create(name, {track}), name);
    }
    return model;
}

void walkers(benchmark::State& state) {
    Engine engine(std::make_shared<VirtualClock>());
    GameObject::Create()->AddComponent<NavMeshSurface>()->SetData(BakeTown());
    Single<BundleHooks>().setUpActor = OrvoActorCtrl::SetUp;
    GameBase::PoolModule::Instance()->CreatePool("Walker", MakeBonelessModel());

    std::vector<Ref<PlayerMoveController>> movers;
    for (int walker = 0; walker < kWalkers; ++walker) {
        const auto doll =
            DollControl::CreateDoll("Walker", 100, "Doll", nullptr, DollTypeEnum::Npc, true, false, false);
        doll->SetBornPos(RingPoint(walker, false), 0);
        movers.push_back(doll->gameObject().AddComponent<PlayerMoveController>());
        movers.back()->SetStopDistance(0);
        movers.back()->Init();
    }
    const auto send = [&](int walker, Vector3 goal) {
        bool inStopRange = false;
        movers[walker]->GotoTarget(goal, false, inStopRange);
    };
    Walk(state, send, [&] { engine.Step(); });

    // No load stands behind the pool, so the dolls have no references to give back.
    for (const auto& mover : movers) mover->PlayerDoll()->SetEnabled(false);
}
BENCHMARK(walkers);

void walkers_baseline(benchmark::State& state) {
    Engine engine(std::make_shared<VirtualClock>());
    Bytes tile = BakeTown()->GetTile();
    dtNavMesh mesh;
    mesh.init(tile.data(), static_cast<int>(tile.size()), 0);

    dtCrowdAgentParams params = {};
    params.radius = 0.01F;
    params.height = 1.65F;
    params.maxAcceleration = 8;
    params.maxSpeed = 3.5F;
    params.collisionQueryRange = params.radius * 12;
    params.pathOptimizationRange = params.radius * 30;
    params.updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE;
    dtCrowd crowd;
    crowd.init(kWalkers, NavBakeSettings().agentRadius, &mesh);
    for (int walker = 0; walker < kWalkers; ++walker) {
        const Vector3 start = RingPoint(walker, false);
        crowd.addAgent(&start.x, &params);
    }
    const auto send = [&](int walker, Vector3 goal) {
        dtPolyRef polygon = 0;
        Vector3 nearest;
        crowd.getNavMeshQuery()->findNearestPoly(&goal.x, crowd.getQueryHalfExtents(), crowd.getFilter(0), &polygon,
                                                 &nearest.x);
        crowd.requestMoveTarget(walker, polygon, &nearest.x);
    };
    Walk(state, send, [&] { crowd.update(kFrameSeconds, nullptr); });
}
BENCHMARK(walkers_baseline);

}  // namespace
}  // namespace engine
