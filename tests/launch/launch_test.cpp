/*
 * Carries a test through launches of the client: it packs two releases, serves the newer from a
 * loopback server, and restarts the engine over the same data folder for each launch. Progress is
 * read from outside, through the text of active labels and through lines in the log. Both the log
 * and the server's requests pile up over launches, so each is compared with a count taken earlier.
 */
#include "launch/launch_test.h"

#include "launch/update/resource_update_module.h"
#include "platform/base/strings.h"
#include "platform/os/device.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/time.h"
#include "platform/ui/text/text.h"
#include "support/render/render_test.h"

using namespace engine;

namespace {

/// The last in the hierarchy, which is the one in front.
Ref<Text> FindLabel(std::string_view text) {
    Ref<Text> found;
    for (const Ref<GameObject>& root : Scenes().GetAllRoots()) {
        for (const Ref<Text>& label : root->GetComponentsInChildren<Text>()) {
            if (label->IsActiveAndEnabled() && Contains(label->GetText(), text)) found = label;
        }
    }
    return found;
}

}  // namespace

bool LaunchScreenTest::Shows(std::string_view text) {
    return static_cast<bool>(FindLabel(text));
}

bool LaunchScreenTest::RunUntilItShows(std::string_view text) {
    return RunUntilInRealTime([&] { return Shows(text); });
}

void LaunchScreenTest::ClickOn(std::string_view text) {
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(RunUntilItShows(text)) << text;
    Step();
    // Looked up again, since the frame just stepped may have changed the labels.
    Click(FindLabel(text)->gameObject());
}

void LaunchScreenTest::SaveScreen(std::string_view name) {
    Capture(name);
}

LaunchTest::LaunchTest() {
    Log::SetConsoleLevel(LogLevel::Error);
    installed.Pack();
    server.ServeFolder(latest.Pack().Mirror());
}

LaunchTest::~LaunchTest() {
    EXPECT_FALSE(log.Has("Running a mix"));
    log.TakeErrors("");  // the tiny game has none of the tables that the client's features look for
}

void LaunchTest::Launch(const GameRelease& package, const std::string& mirrorUrl) {
    // Read before the restart and handed back after it.
    const std::filesystem::path data = Roots::Data();
    RestartEngine();
    Time::SetMaximumDeltaTime(kShippedFrameClamp);  // the downloads are timed as they are for a player
    Roots::Set(package.Package(), data);
    Device::Get().systemLanguage = systemLanguage;
    Device::Get().urlOpener = [this](const std::string& url) { openedUrls.push_back(url); };
    // Taken before the client starts, so that its first request already counts as fetched.
    m_RequestsBefore = server.Requests().size();
    ClientApp::Start({mirrorUrl});
}

bool LaunchTest::RunUntilRunning(const GameRelease& release) {
    // A release may have run before in this test, so only a new line counts.
    const int before = log.Count(release.RunningLine());
    const bool isRunning = RunUntilInRealTime([&] { return log.Count(release.RunningLine()) > before; });
    Step(2);
    return isRunning;
}

void LaunchTest::UpdateToLatest() {
    Launch();
    ASSERT_TRUE(RunUntilRunning(latest));
}

std::filesystem::path LaunchTest::Downloads() {
    return ResourceUpdateModule::DPath_Url_WithPlatformName();
}

std::string LaunchTest::UrlPathOf(std::string_view patchFile) {
    return Format("/{0}/{1}", GameRelease::kPatchFolder, patchFile);
}

void LaunchTest::Mend(std::string_view patchFile) {
    server.Serve(UrlPathOf(patchFile), {.body = ToText(Files::Read(latest.PatchFile(patchFile)))});
}
