/*
 * Gives each hostile test a restarted engine with an empty data folder, and skips the test when
 * there is no fence.
 */
#include "e2e/hostile/hostile_test.h"

#include "e2e/hostile/fence/fence.h"
#include "platform/os/device.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"

using namespace engine;

namespace {

// Drawing is done in software, so a small screen keeps the run short.
constexpr int kScreenWidth = 160;
constexpr int kScreenHeight = 90;

// One above the highest level used here, so that even errors stay off the console.
constexpr auto kAboveEveryLevel = static_cast<LogLevel>(static_cast<int>(LogLevel::Error) + 1);

}  // namespace

void HostileTest::SetUp() {
    if (!Fence::IsUp()) GTEST_SKIP() << "there is no fence";
    StartAfresh();
}

void HostileTest::TearDown() {
    ShutDownEngine();
    log.TakeErrors("");
}

void HostileTest::StartAfresh() {
    ShutDownEngine();
    // Deleted between shutdown and restart, so that the old engine no longer uses the folder and
    // the new one finds nothing in it.
    Files::DeleteFolder(Roots::Data());
    RestartEngine();
    Log::SetConsoleLevel(kAboveEveryLevel);
    Device::Get().systemLanguage = "English";
    Device::Get().urlOpener = [](const std::string&) {};
}

void HostileTest::Draw() {
    Screen::SetResolution(kScreenWidth, kScreenHeight);
    RunGuarded("Drawing", [] { Graphics::Capture(); });
}

int HostileTest::Seed() {
    // `atoi` turns text that is no number into 0, so such a value runs with seed 0.
    const char* seed = std::getenv("HOSTILE_SEED");
    return seed ? std::atoi(seed) : 1;
}
