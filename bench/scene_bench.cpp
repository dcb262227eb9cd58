#include <benchmark/benchmark.h>

#include "platform/scene/engine.h"
#include "platform/scene/transform.h"

// The yardstick's classes stand outside the anonymous namespace. Inside it the compiler sees the whole hierarchy and
// puts the increment in place of each call, and the loop would no longer make the virtual calls it stands for.
namespace engine::plain {

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Step() {}
};

struct PlainStepper : PlainBase {
    void Step() override { benchmark::DoNotOptimize(++steps); }

    int steps = 0;
};

}  // namespace engine::plain

namespace engine {
namespace {

using plain::PlainBase;
using plain::PlainStepper;

class Stepper : public Component {
    void OnFrame() override { benchmark::DoNotOptimize(++m_Steps); }

    int m_Steps = 0;
};

class Idler : public Component {};

void RunFrames(benchmark::State& state, int steppers, int idlers) {
    Engine engine(std::make_shared<VirtualClock>());
    for (int i = 0; i < steppers; ++i) {
        GameObject::Create()->AddComponent<Stepper>();
        for (int j = 0; j < idlers / steppers; ++j) GameObject::Create()->AddComponent<Idler>();
    }
    for (int warmUp = 0; warmUp < 4; ++warmUp) engine.Step();
    for (auto _ : state) engine.Step();
}

void scene_idle(benchmark::State& state) {
    RunFrames(state, 100, 100'000);
}
BENCHMARK(scene_idle);

void scene_idle_baseline(benchmark::State& state) {
    RunFrames(state, 100, 0);
}
BENCHMARK(scene_idle_baseline);

void scene_step(benchmark::State& state) {
    RunFrames(state, 10'000, 0);
}
BENCHMARK(scene_step);

void scene_step_baseline(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < 10'000; ++i) objects.push_back(std::make_unique<PlainStepper>());
    for (auto _ : state) {
        for (const auto& object : objects) object->Step();
    }
}
BENCHMARK(scene_step_baseline);

}  // namespace
}  // namespace engine
