/*
 * Times drawing a hundred cubes in front of the camera, with and without ten thousand more far off
 * to the side. The difference between the two cases is what the cubes out of view cost each frame.
 */
#include <benchmark/benchmark.h>

#include "platform/render/cameras/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/lighting/light.h"
#include "platform/render/meshes/primitives.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

constexpr float kSpacing = 1.5F;

/// A square of cubes across the view, centred on `center`.
void AddCubes(int perSide, Vector3 center) {
    // For ten a side this is 4.5, so the offsets run from -4.5 to 4.5 and the positions from -6.75
    // to 6.75 around the centre. With zero a side the loop adds nothing.
    const float middle = (perSide - 1) / 2.0F;
    for (int i = 0; i < perSide * perSide; ++i) {
        const Vector3 offset(i % perSide - middle, i / perSide - middle, 0);
        CreatePrimitive(PrimitiveType::Cube)->transform().SetPosition(center + offset * kSpacing);
    }
}

void DrawFrames(benchmark::State& state, int hiddenPerSide) {
    Engine engine(std::make_shared<VirtualClock>());
    GameObject::Create()->AddComponent<Camera>();
    GameObject::Create()->AddComponent<Light>();
    AddCubes(10, {0, 0, 20});
    AddCubes(hiddenPerSide, {150, 0, 20});
    Graphics::SetDrawsEveryFrame(true);
    // Untimed steps, which keep the work of the first frames out of the result.
    for (int warmUp = 0; warmUp < 4; ++warmUp) engine.Step();
    for (auto _ : state) engine.Step();
}

// Compare the real times: the driver draws on threads of its own.
void render_culled(benchmark::State& state) {
    DrawFrames(state, 100);
}
BENCHMARK(render_culled);

void render_culled_baseline(benchmark::State& state) {
    DrawFrames(state, 0);
}
BENCHMARK(render_culled_baseline);

}  // namespace
}  // namespace engine
