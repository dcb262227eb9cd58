#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string_view>

#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "support/engine/log_capture.h"
#include "support/engine/math_matchers.h"
#include "support/engine/temp_folder.h"

/// An engine on a virtual clock of 1/60 s a frame. A logged error fails the test unless `log.TakeErrors` claims it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    /// One frame of that length.
    void StepBy(double seconds);
    void RunFor(double seconds);
    /// Steps until the condition holds; false when `seconds` of virtual time pass first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);
    /// The same for sockets and threads: frames are a millisecond apart in real time, which also sets the limit.
    [[nodiscard]] bool RunUntilInRealTime(const std::function<bool()>& condition, double seconds = 30);

    /// Builds an object tree from its JSON form, as a template or awake in the scene.
    static engine::Ref<engine::GameObject> MakeTemplate(std::string_view json);
    static engine::Ref<engine::GameObject> Make(std::string_view json,
                                                const engine::Ref<engine::Transform>& parent = {});

    /// Ends the engine early, for a fixture whose own members must outlive it.
    void ShutDownEngine();
    /// Shuts the engine down and starts another on the same clock.
    void RestartEngine();

    LogCapture log;
    std::shared_ptr<engine::VirtualClock> clock = std::make_shared<engine::VirtualClock>();

private:
    TempFolder m_Roots;  // the package and data folders, so that no test touches the user's own
    std::unique_ptr<engine::Engine> m_Engine;
};
