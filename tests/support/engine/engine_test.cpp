#include "support/engine/engine_test.h"

#include <chrono>
#include <thread>

#include "platform/base/math/random.h"
#include "platform/os/roots.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/object_loader.h"
#include "platform/scene/time.h"

using namespace engine;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

}  // namespace

EngineTest::EngineTest() {
    Random::Seed(1);  // so that a failure can be repeated
    Roots::Set(m_Roots / "package", m_Roots / "data");
    RestartEngine();
}

EngineTest::~EngineTest() {
    ShutDownEngine();
    EXPECT_THAT(log.UnexpectedErrors(), testing::IsEmpty());
}

void EngineTest::ShutDownEngine() {
    m_Engine.reset();
}

void EngineTest::RestartEngine() {
    ShutDownEngine();
    m_Engine = std::make_unique<Engine>(clock);
    Time::SetMaximumDeltaTime(Mathf::kInfinity);
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) Engine::Get().Step();
}

void EngineTest::StepBy(double seconds) {
    clock->SetFrameSeconds(seconds);
    Step();
    clock->SetFrameSeconds(kFrameSeconds);
}

void EngineTest::RunFor(double seconds) {
    Step(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    const double end = clock->RealSeconds() + seconds;
    while (!condition()) {
        if (clock->RealSeconds() >= end) return false;
        Step();
    }
    return true;
}

bool EngineTest::RunUntilInRealTime(const std::function<bool()>& condition, double seconds) {
    const SystemClock stopwatch;
    while (!condition()) {
        if (stopwatch.RealSeconds() >= seconds) return false;
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

Ref<GameObject> EngineTest::MakeTemplate(std::string_view json) {
    return LoadTemplate(ParseJson(json, "test"), "Object", "test");
}

Ref<GameObject> EngineTest::Make(std::string_view json, const Ref<Transform>& parent) {
    const Ref<GameObject> object = MakeTemplate(json);
    PlaceInScene(*object, parent);
    return object;
}
