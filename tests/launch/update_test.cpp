/*
 * Runs the launcher against a loopback mirror and checks what it downloads, stores, refuses and
 * mends. The fixture holds an installed release and a latest one; a test changes either of them or
 * single replies of the server, launches, and then compares the requests and the Downloads folder
 * with what the release should give. Faults follow one pattern: put the wrong reply in place,
 * launch, wait for the box, mend the reply and confirm. The last test needs no launch and feeds
 * PatchProgress with byte counts and times directly.
 */
#include "core/host_wiring.h"
#include "launch/client.h"
#include "launch/launch_manager.h"
#include "launch/launch_test.h"
#include "launch/update/bundle_load_manager.h"
#include "launch/update/resource_update_module.h"
#include "platform/os/crypto.h"
#include "platform/os/file_signature.h"
#include "platform/os/files.h"
#include "platform/os/signatures.h"

using namespace engine;
using namespace testing;
using Delivery = LoopbackHttpServer::Delivery;

namespace {

class Update : public LaunchTest {
protected:
    // Serves the right bytes but never finishes the delivery, so a download starts and stays open.
    // This holds until Mend restores the file's proper reply.
    void Stall(const std::string& name) {
        server.Serve(UrlPathOf(name),
                     {.body = ToText(Files::Read(latest.PatchFile(name))), .delivery = Delivery::Stalled});
    }

    /// Leaves the patch with one bundle to go.
    void LaunchAndStopMidPatch() {
        Stall(GameRelease::kArtBundle);
        // A test may have launched before, so the finished lines are counted from here and not
        // from zero.
        const int finishedBefore = log.Count("Loaded finished!");
        // Every changed bundle but the stalled one can finish: with 11 changed bundles, the wait
        // is for 10 more lines.
        const int others = static_cast<int>(latest.ChangedSince(installed).size()) - 1;
        Launch();
        ASSERT_TRUE(RunUntilInRealTime([&] { return log.Count("Loaded finished!") == finishedBefore + others; }));
        Mend(GameRelease::kArtBundle);
    }

    // Runs the check that the game makes at the login and waits for its end. The result is true
    // when the installed version is still the published one.
    bool ReCheck() {
        const RoutineHandle check = StartDetachedRoutine(LaunchManager::Instance().ReCheckResUpdate());
        EXPECT_TRUE(RunUntilInRealTime([&] { return !check.IsRunning(); }));
        return LaunchManager::Instance().IsRecheckOk;
    }

    // Fetched holds a name once for each request. Comparing with a release's list of bundles needs
    // the repeats removed, while the tests that count downloads use the multiset itself.
    static std::set<std::string> Distinct(const std::multiset<std::string>& names) {
        return {names.begin(), names.end()};
    }
};

TEST_F(Update, FetchesOnlyChangedBundlesAndTheNextStartNone) {
    UpdateToLatest();
    EXPECT_EQ(Distinct(Fetched()), latest.ChangedSince(installed));
    EXPECT_FALSE(Fetched().contains("lua_base.orvo3d"));
    EXPECT_THAT(latest.FindFaultsIn(Downloads(), installed), IsEmpty());
    EXPECT_EQ(Client::Version, "1.2.3");

    // The second start finds everything stored, and Fetched covers this launch alone, or the first
    // launch's bundles would still be in it.
    UpdateToLatest();
    EXPECT_EQ(ResourceUpdateModule::GetClientVersionType(), ClientVersionNewType::DPathNew);
    EXPECT_THAT(Fetched(), IsEmpty());
}

TEST_F(Update, TenBundlesMoveAtATimeWithBarAndSpeed) {
    // Under a floor the bundles at once follow what the line brings, and these stall; with none, all ten run at once.
    constexpr const char* kNoFloor =
        R"({"IncludeAssetBundle": true, "Languages": ["English", "Thai", "ChineseSimplified"], "LeastDownloadRate": 0})";
    // Both releases get the same settings, so the settings add no difference between them.
    installed.Write("resources/ClientConfig.client.json", kNoFloor).Pack();
    latest.Write("resources/ClientConfig.client.json", kNoFloor).Pack();
    // The version bundle must arrive in full, as the others are fetched only after it. The rest
    // stall, so none of them makes room for another.
    for (const std::string& name : latest.ChangedSince(installed)) {
        if (name != GameRelease::kVersionBundle) Stall(name);
    }
    Launch();
    // Eleven names are the version bundle and the ten open downloads. The bar must pass 0.4 as
    // well, because the size text checked below counts the part of the stalled bundles that has
    // arrived.
    ASSERT_TRUE(RunUntilInRealTime(
        [&] { return Distinct(Fetched()).size() == 11 && BundleLoadManager::LoadedProcess() > 0.4F; }));

    EXPECT_TRUE(Shows("Updating configuration file (0.10M/0.20M)"));
    EXPECT_TRUE(Shows("/s"));
    SaveScreen("LaunchPatching");
    // Sixty more frames with all ten still open must not start another bundle.
    Step(60);
    EXPECT_EQ(Distinct(Fetched()).size(), 11U);  // with the version bundle, which came first
}

TEST_F(Update, AMiniClientFetchesItsWholeSetAndOffersItsLinks) {
    // These settings leave out IncludeAssetBundle, so the package counts as one without its
    // bundles and must fetch even lua_base, which an ordinary update leaves alone.
    latest.Write("resources/ClientConfig.client.json", R"({"Languages": ["English"]})");
    latest.Write("mirror/main/web_config.json", R"({"res_update_config":
        {"show_image_type": true, "show_btn_type": 1, "show_btn_url2": "https://example.org/more"}})");
    latest.Write("bundles/voice@en/a.txt", "hello").Write("bundles/voice@cn/a.txt", "你好").Pack();
    // One open download keeps the patch screen up long enough to click the link button.
    Stall(GameRelease::kArtBundle);
    // The package has the same release as the mirror, so what is fetched comes from the bundles it
    // lacks and not from a newer version.
    Launch(latest);
    ClickOn("Other\nDownloads");
    EXPECT_THAT(openedUrls, ElementsAre("https://example.org/more"));

    Mend(GameRelease::kArtBundle);
    ASSERT_TRUE(RunUntilRunning(latest));
    EXPECT_THAT(Fetched(), IsSupersetOf({"lua_base.orvo3d", "voice.orvo3d.en"}));
    EXPECT_FALSE(Fetched().contains("voice.orvo3d.cn"));
    EXPECT_FALSE(ResourceUpdateModule::IsMiniClient());
}

TEST_F(Update, ADeadFirstMirrorIsTriedFiveTimesAndThenLeftAlone) {
    LoopbackHttpServer dead;
    Launch(installed, dead.Url("/") + ";" + server.Url("/"));
    std::vector<double> moments;
    ASSERT_TRUE(RunUntilInRealTime([&] {
        // Notes the time whenever the count of downloader errors has grown. With one try at a time
        // this gives one moment per failed try.
        if (log.Count("[HttpDownloader]") > std::ssize(moments)) moments.push_back(Clocks::RealSeconds());
        return moments.size() == 5;
    }));
    // The pause doubles after each failure: the gaps are at least 1, 2, 4 and 8 seconds, less a
    // hundredth for the clock.
    for (int i = 1; i < 5; ++i) EXPECT_GE(moments[i] - moments[i - 1], (1 << (i - 1)) - 0.01);

    ASSERT_TRUE(RunUntilRunning(latest));
    // Still five at the end of the update, so everything after package.json also went to the
    // second mirror.
    EXPECT_EQ(dead.Requests().size(), 5U);
    EXPECT_THAT(server.Requests().front().target, MatchesRegex(R"(/package.json\?v=202600011200[0-9][0-9])"));
}

TEST_F(Update, WhatIsServedWrongIsNeverStoredAndCanBeFetchedAgain) {
    // A sound list, but of the installed release, so it does not match the checksum served for the
    // latest one.
    const std::string oldList = Files::ReadText(installed.PatchFile("FileList.json"));
    const std::string bundle = ToText(Files::Read(latest.PatchFile(GameRelease::kArtBundle)));
    // The list and the names are the right ones and only the key is foreign, so nothing but the
    // verification can refuse it.
    const std::string forgedSignature =
        FileSignature::Sign(Files::Read(latest.PatchFile("FileList.json")),
                            {"main", "assets/Android/FileList.json", "1.2.3"}, SigningKey::Generate())
            .ToText();
    struct Case {
        std::string file;
        LoopbackHttpServer::Reply reply;
        const char* box;
    };
    // The box depends on the step that fails. Checksum, list content and signature share one text,
    // a list that cannot be had names its file, and a bad manifest or bundle ends in "Can't
    // update".
    const Case cases[] = {
        {"FileList.json.md5", {.body = ""}, "Failed to load CheckFileTxtMD5Ok"},
        {"FileList.json", {.body = oldList}, "Failed to load CheckFileTxtMD5Ok"},
        {"FileList.json", {.status = 404}, "Failed to load /Android/FileList.json"},
        {"FileList.json.sig", {.status = 404}, "Failed to load CheckFileTxtMD5Ok"},
        {"FileList.json.sig", {.body = forgedSignature}, "Failed to load CheckFileTxtMD5Ok"},
        {"Android", {.body = "<html>"}, "Can't update"},
        {GameRelease::kArtBundle, {.body = bundle.substr(1)}, "Can't update"},
        {GameRelease::kArtBundle, {.body = bundle, .delivery = Delivery::Stalled}, "Can't update"},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.file);
        // Without this, the files stored by the previous case would be reused and the faulty reply
        // might never be asked for.
        Files::DeleteFolder(Downloads());
        server.Serve(UrlPathOf(fault.file), fault.reply);
        Launch();
        ASSERT_TRUE(RunUntilItShows(fault.box));
        // The wrong file must not lie under its real name, and client.json must not be there
        // either, since the update has not finished.
        EXPECT_FALSE(Files::Exists(Downloads() / fault.file));
        EXPECT_FALSE(Files::Exists(Downloads() / "client.json"));

        // The reply is mended first, because CONFIRM fetches again at once.
        Mend(fault.file);
        ClickOn("CONFIRM");
        ASSERT_TRUE(RunUntilRunning(latest));
    }
}

TEST_F(Update, AListWithANameThatLeavesItsFolderFailsItsCheck) {
    // The new entry is a copy of a good one, so its name, which climbs two folders with
    // backslashes, is the only thing wrong with it.
    latest.EditFileList([](Json& list) { list["..\\..\\x.orvo3d"] = list["lua.orvo3d"]; });
    Launch();
    ASSERT_TRUE(RunUntilItShows("Failed to load CheckFileTxtMD5Ok"));
    // A list that fails its check is asked for again before the box appears, unlike one whose
    // signature is refused, which the next test requests once.
    EXPECT_EQ(server.CountRequests(UrlPathOf("FileList.json")), 6);
    // No bundle from the list itself may be fetched, only the version bundle that comes before it.
    EXPECT_THAT(Fetched(), ElementsAre(GameRelease::kVersionBundle));
}

TEST_F(Update, AListWhoseSignatureIsRefusedGoesToTheBoxWithoutAnotherTry) {
    latest.SignFileList(SigningKey::Generate());
    Launch();
    ASSERT_TRUE(RunUntilItShows("Failed to load CheckFileTxtMD5Ok"));
    EXPECT_EQ(server.CountRequests(UrlPathOf("FileList.json")), 1);
    EXPECT_GT(log.TakeErrors("FileList.json: signature does not verify"), 0);
}

TEST_F(Update, AFalseVersionBundleIsNotPromoted) {
    GameRelease forged("9.9.9");
    const std::string wrong = ToText(Files::Read(forged.Pack().PatchFile(GameRelease::kVersionBundle)));
    // Only the first request gets the bundle of release 9.9.9, as the handler restores the proper
    // reply while answering. The update must ask again and end with the version of the latest
    // release.
    server.Handle(UrlPathOf(GameRelease::kVersionBundle), [&, wrong](const auto&) {
        Mend(GameRelease::kVersionBundle);
        return LoopbackHttpServer::Reply{.body = wrong};
    });
    UpdateToLatest();
    EXPECT_EQ(ResourceUpdateModule::LoadVersionFileFromCacheJsonFile(), "1.2.3");
}

TEST_F(Update, AnUpdateThatIsWithdrawnHalfwayLeavesNoMix) {
    GameRelease earlier("1.2.1");
    // Three steps: 1.2.1 is installed from the mirror, the update to 1.2.3 stops with one bundle
    // to go, and then a mirror offers 1.2.1 again. Bundles of 1.2.3 that were already stored must
    // give way to those of 1.2.1.
    server.ServeFolder(earlier.Pack().Mirror());
    Launch();
    ASSERT_TRUE(RunUntilRunning(earlier));
    server.ServeFolder(latest.Mirror());
    LaunchAndStopMidPatch();

    LoopbackHttpServer rolledBack;
    rolledBack.ServeFolder(earlier.Mirror());
    Launch(installed, rolledBack.Url("/"));
    ASSERT_TRUE(RunUntilRunning(earlier));
    EXPECT_THAT(earlier.FindFaultsIn(Downloads(), installed), IsEmpty());
}

TEST_F(Update, AStoredListIsBelievedOnlyWithItsSignature) {
    UpdateToLatest();
    // The stored list stays as it is and its names are right. Only its signature is replaced, by
    // one from another key.
    const Bytes stored = Files::Read(Downloads() / "FileList.json");
    const FileNames names = {"main", "assets/Android/FileList.json", "1.2.3"};
    Files::WriteText(Downloads() / "FileList.json.sig",
                     FileSignature::Sign(stored, names, SigningKey::Generate()).ToText());
    Launch();
    ASSERT_TRUE(RunUntilRunning(latest));
    // The message carries the path in Downloads, which shows that the stored copy was refused and
    // not the one from the mirror.
    EXPECT_EQ(log.TakeErrors((Downloads() / "FileList.json: signature does not verify").native()), 1);
    EXPECT_EQ(Files::ReadText(Downloads() / "FileList.json.sig"),
              Files::ReadText(latest.PatchFile("FileList.json.sig")));
}

TEST_F(Update, ADamagedCacheIsMendedAtTheNextStart) {
    UpdateToLatest();
    // Every round ends with a complete update, so each kind of damage starts from a mended cache.
    // Six files, each deleted and then overwritten, make twelve launches.
    for (const char* file :
         {"lua_64.orvo3d", "Android", "FileList.json", "FileList.json.sig", "FileList_verify.json", "client.json"}) {
        for (const bool isGone : {true, false}) {
            SCOPED_TRACE(Format("{0}, gone: {1}", file, isGone));
            isGone ? Files::Delete(Downloads() / file) : Files::WriteText(Downloads() / file, "{damaged");
            UpdateToLatest();
            EXPECT_THAT(latest.FindFaultsIn(Downloads(), installed), IsEmpty());
        }
    }
}

TEST_F(Update, TheSecondMethodKeepsABundleWhoseSourcesAreTheSame) {
    // Only the listed MD5 of lua_base changes. With download_ab_v2 set in the web configuration,
    // that difference alone must not bring a download.
    latest.EditFileList([](Json& list) { list["lua_base.orvo3d"]["MD5"] = std::string(32, '0'); });
    latest.Publish("main/web_config.json", R"({"download_ab_v2": 1})");
    UpdateToLatest();
    EXPECT_EQ(Distinct(Fetched()), latest.ChangedSince(installed));
}

TEST_F(Update, AVersionPublishedAtTheLoginIsInstalledOnTheReturnToTheLauncher) {
    server.ServeFolder(installed.Mirror());
    Launch();
    ASSERT_TRUE(RunUntilRunning(installed));
    // The mirror still has the installed release, so the first check passes. After the newer one
    // is served, the same check must fail.
    EXPECT_TRUE(ReCheck());

    server.ServeFolder(latest.Mirror());
    EXPECT_FALSE(ReCheck());
    // The module's state from the first launch is released before the jump, so that the check
    // starts anew.
    ResourceUpdateModule::GetInst()->ReleaseModule();
    HostWiring::Get().JumpToCheckUpdate();
    ASSERT_TRUE(RunUntilRunning(latest));
    // Still one, as the way back from the login does not show the splash again.
    EXPECT_EQ(log.Count("Splash show"), 1);
    EXPECT_TRUE(ReCheck());
}

TEST_F(Update, ClearingTheCacheMidPatchOrAtTheLoginEndsInTheGameAgain) {
    LaunchAndStopMidPatch();
    ClickOn("Clear Cache");
    ClickOn("CONFIRM");
    ASSERT_TRUE(RunUntilRunning(latest));
    // Once in the patch that was stopped and once after the clearing, which removed the finished
    // copy.
    EXPECT_EQ(Fetched().count("lua.orvo3d"), 2U);
    EXPECT_THAT(latest.FindFaultsIn(Downloads(), installed), IsEmpty());

    ResourceUpdateModule::DeleteLocalCacheDialog(true);
    ClickOn("CONFIRM");
    // The clearing removes client.json at once, but leaves the art bundle's file in its subfolder.
    EXPECT_FALSE(Files::Exists(Downloads() / "client.json"));
    EXPECT_TRUE(Files::Exists(Downloads() / GameRelease::kArtBundle));  // it lies in a subfolder
    ASSERT_TRUE(RunUntilRunning(latest));
    // The first request stalled, the second followed the first clearing and the third this one, so
    // the file left in the subfolder was not taken as good.
    EXPECT_EQ(Fetched().count(GameRelease::kArtBundle), 3U);
    EXPECT_THAT(latest.FindFaultsIn(Downloads(), installed), IsEmpty());
}

TEST_F(Update, ANewerPackageDiscardsTheOldCache) {
    UpdateToLatest();
    GameRelease newer("1.3.0");
    server.ServeFolder(newer.Pack().Mirror());
    Launch(newer);
    ASSERT_TRUE(RunUntilRunning(newer));
    // The new package brings all that its mirror lists, so nothing is fetched, and the bundle left
    // from the older update must go.
    EXPECT_THAT(Fetched(), IsEmpty());
    EXPECT_FALSE(Files::Exists(Downloads() / "lua.orvo3d"));
}

// Two finished GiB and one still arriving make 3 GiB after 2 seconds, so the speed is 1.5 GiB or
// 1536 M a second. The tick at half a second is too early to refresh anything. At 4 seconds the
// arriving part drops to 0, yet the size stays at 3072M and the speed reads 0. An empty patch has
// a total of zero and must give the fraction 0, not a division by it.
TEST(PatchProgress, CountsBeyond32BitsNeverFallsAndTakesAnEmptyPatch) {
    constexpr std::int64_t kGibibyte = 1 << 30;
    PatchProgress progress(4 * kGibibyte, 0);
    progress.AddFinished(2 * kGibibyte);
    EXPECT_FALSE(progress.Tick(kGibibyte, 0.5));
    EXPECT_TRUE(progress.Tick(kGibibyte, 2));
    EXPECT_EQ(progress.GetSpeedText(), "1536.00 M/s");
    EXPECT_TRUE(progress.Tick(0, 4));
    EXPECT_EQ(progress.GetSizeText() + " " + progress.GetSpeedText(), "3072.00M/4096.00M 0 B/s");
    EXPECT_EQ(PatchProgress().GetFraction(), 0);
}

}  // namespace
