// The sample itself, where no error may be logged that a test does not expect.
#include "devserver/mirror_server.h"
#include "launch/launch_test.h"
#include "platform/scene/time.h"
#include "platform/ui/graphics/graphic.h"

using namespace engine;
using Delivery = LoopbackHttpServer::Delivery;

namespace {

using SampleLaunch = LaunchScreenTest;

TEST_F(SampleLaunch, AFreshInstallGoesFromTheSplashOverTheDevelopmentServerIntoTheGame) {
    const devserver::MirrorServer mirror(SampleGame::Mirror(), 0);
    ClientApp::Start({mirror.Url()});
    ASSERT_TRUE(RunUntilItShows("The Orvo sample game\nPlay in moderation"));
    SaveScreen("LaunchSplash");
    ASSERT_TRUE(RunUntilItShows("Clear Cache"));
    // The game gets ready behind the launcher's screens, and the splash text must be gone by then.
    EXPECT_TRUE(RunUntilInRealTime(ClientApp::IsReady));
    EXPECT_FALSE(Shows("The Orvo sample game\nPlay"));
}

class ScriptDownload : public LaunchScreenTest {
protected:
    // Sets up Lua globals for the tests. Fetch returns the download's handle, which CloseCallBack
    // takes, and each callback appends to answers, so a text delivered twice would show up twice.
    ScriptDownload() {
        Boot();
        Time::SetMaximumDeltaTime(kShippedFrameClamp);
        RunFor(1);  // the overlay's panel loads
        SetGlobal("url", server.Url());
        RunLua(R"(
            downloads, answers = LuaHelper.GetDownloadManager(), ""
            function Fetch(file)
                return downloads:HttpDownload(url, file, function(text) answers = answers .. text end, 1)
            end)");
    }

    // The overlay's object can be found without anything to draw below it, so only a Graphic among
    // its children counts as waiting.
    static bool IsWaiting() {
        const Ref<GameObject> overlay = GameObject::Find("UI_NetConnecting_Panel");
        return overlay && overlay->GetComponentInChildren<Graphic>();
    }

    LoopbackHttpServer server;
};

TEST_F(ScriptDownload, GivesItsTextUnderTheOverlayUnlessItWasClosed) {
    server.Serve("/news", {.body = "新闻"});
    // Both downloads ask for the same file, but the first has its callback closed. The answer must
    // therefore hold the text once, not twice.
    RunLua("downloads:CloseCallBack(Fetch('/news')); Fetch('/news')");
    EXPECT_TRUE(IsWaiting());
    ASSERT_TRUE(RunUntilInRealTime([] { return !IsWaiting(); }));
    EXPECT_EQ(Eval("answers").AsString(), "新闻");
}

TEST_F(ScriptDownload, ASilentSocketTimesOutAndThePlayerRetriesOrCancels) {
    // The stalled reply never completes, and "/absent" was never served, so one download fails
    // with a 404 while the other goes silent.
    server.Serve("/news", {.body = "news", .delivery = Delivery::Stalled});
    RunLua("Fetch('/news'); Fetch('/absent')");
    ASSERT_TRUE(RunUntilInRealTime([&] { return log.TakeErrors("404") > 0; }));
    ClickOn("CANCEL");
    // Each pass also moves the frame clock on by a quarter of a second, which brings the timeout
    // on.
    ASSERT_TRUE(RunUntilInRealTime([&] {
        StepBy(0.25);
        return log.TakeErrors("[DownloadManager]HttpDownloader timeout") > 0;
    }));
    EXPECT_EQ(Eval("answers").AsString(), "");

    // The good reply must be in place before the click, because CONFIRM starts the retry at once.
    server.Serve("/news", {.body = "news"});
    ClickOn("CONFIRM");
    ASSERT_TRUE(RunUntilInRealTime([] { return !IsWaiting(); }));
    EXPECT_EQ(Eval("answers").AsString(), "news");
}

TEST_F(ScriptDownload, ASlowButSteadyTransferFinishes) {
    // Some 2 KiB a second of the frame clock: never a second without a byte, and above the floor rate.
    const std::string body(100 << 10, 'x');
    // The body goes out in 100 pieces of 1024 bytes.
    server.Serve("/news", {.body = body, .delivery = Delivery::Dripping, .dripSize = 1024});
    const double start = Clocks::RealSeconds();
    RunLua("Fetch('/news')");
    ASSERT_TRUE(RunUntilInRealTime([&] {
        StepBy(0.01);
        return !IsWaiting();
    }));

    // More than ten real seconds pass, so a limit on the whole transfer instead of on silence
    // would have cut it off.
    EXPECT_GT(Clocks::RealSeconds() - start, 10);
    EXPECT_EQ(Eval("answers").AsString(), body);
    // A single request shows that the text came in one go and not through a hidden retry.
    EXPECT_EQ(server.Requests().size(), 1U);
}

}  // namespace
