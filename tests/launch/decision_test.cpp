// What the configuration files make of a launch.
#include "launch/client.h"
#include "launch/config/product_config.h"
#include "launch/launch_hooks.h"
#include "launch/launch_manager.h"
#include "launch/launch_test.h"
#include "launch/notices/notice_config.h"
#include "launch/update/resource_update_module.h"
#include "platform/os/device.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"
#include "platform/os/zip_archive.h"
#include "services/preferences/player_prefs_x.h"

using namespace engine;
using namespace testing;

namespace {

using Decision = LaunchTest;

// The range in the message includes both ends, so 1.1.9 and 1.2.4 are its nearest outsiders, one
// on each side. The first launch is stopped by a message box, the second by a published notice,
// and neither may reach a bundle request.
TEST_F(Decision, AClientOutsideTheRangeStopsAtTheForcedUpdate) {
    GameRelease tooOld("1.1.9");
    Launch(tooOld.Pack());
    ASSERT_TRUE(RunUntilItShows("Current client version [1.1.9],server version [1.2.0-1.2.3]"));
    ClickOn("CONFIRM");
    EXPECT_TRUE(RunUntilItShows("out of date"));

    // Neither the repeat rule nor the button may leave the player at an empty screen.
    latest.Publish("main/notice.json", R"([{"type": 4, "show": 1, "skip": 1, "onceoneday": 1}])");
    GameRelease tooNew("1.2.4");
    Launch(tooNew.Pack());
    ClickOn("UPDATE");
    ASSERT_TRUE(RunUntilItShows("Mandatory update notification"));
    SaveScreen("LaunchForcedUpdate");

    // Two entries for two clicks: CONFIRM in the first launch and UPDATE in the second.
    EXPECT_THAT(openedUrls, ElementsAre("https://example.org/orvo/download", "https://example.org/orvo/download"));
    EXPECT_THAT(RequestedBundles(server), IsEmpty());
    EXPECT_FALSE(log.Has("Running"));
}

TEST_F(Decision, TheServerClosedButtonStartsTheLaunchAgainAndATesterPasses) {
    // The flags come as a string and a boolean here and as numbers in other tests, and both forms
    // must be read. The English title replaces the plain one, which is why the test waits for
    // "Resting" and not for "Closed".
    const char* closed = R"([{"type": 1, "show": "1", "onceoneday": true, "title": "Closed", "btntext": "Knock",
        "multilingual": {"English": {"title": "Resting"}}}])";
    latest.Publish("main/notice.json", closed);
    Launch();
    ASSERT_TRUE(RunUntilItShows("Resting"));
    // The server is still closed, so the new launch must show the notice again, although it is
    // marked once a day.
    ClickOn("Knock");
    ASSERT_TRUE(RunUntilItShows("Resting"));
    EXPECT_THAT(Fetched(), IsEmpty());
    latest.Publish("main/notice.json", "[]");
    ClickOn("Knock");
    ASSERT_TRUE(RunUntilRunning(latest));

    latest.Publish("main/notice.json", closed);
    // The closed notice is back on the mirror, so without this file the update below would stop at
    // it as the first launch did.
    Files::WriteText(Roots::Data() / "qx.tmp", "");
    UpdateToLatest();
}

TEST_F(Decision, APatchOfOneMebibyteAsksFirst) {
    // Makes the changed files add up to exactly `total` by giving the art bundle whatever the
    // others leave. If the others took 5000 bytes, a total of 1048576 would leave it 1043576. Its
    // own size is set to 0 first, so that the old value is not subtracted as well.
    const auto announceTotal = [&](std::int64_t total) {
        const std::set<std::string> changed = latest.ChangedSince(installed);
        latest.EditFileList([&](Json& list) {
            list[GameRelease::kArtBundle]["size"] = 0;
            for (const std::string& name : changed) total -= list[name]["size"].get<int>();
            list[GameRelease::kArtBundle]["size"] = total;
        });
    };
    // One changed bundle stands for the whole patch: once it has been requested, the download has
    // begun.
    const auto isFetching = [&] { return Fetched().contains("lua.orvo3d"); };
    latest.Publish("main/notice.json", R"([{"type": 2, "show": 1, "messagebox": 1}])");
    announceTotal(1048575);
    Launch();
    EXPECT_TRUE(RunUntilInRealTime(isFetching));

    // What the previous launch stored has to go, or there would be less left to patch than
    // announced.
    Files::DeleteFolder(Downloads());
    announceTotal(1048576);
    Launch();
    ASSERT_TRUE(RunUntilItShows("1.00MB file need to be updated"));
    // Thirty more steps give a download that didn't wait for the answer the chance to show itself.
    Step(30);
    EXPECT_FALSE(isFetching());

    // In a panel, which must come from the package; and held back by the repeat rule, which lets the patch start.
    announceTotal(std::int64_t{3} << 30);
    latest.Publish("main/notice.json", R"([{"type": 2, "show": 1, "onceoneday": 1}])");
    // The first round has to click the panel's button, whose 3072.00M is 3 << 30 bytes divided by
    // 1048576. The second finds the notice already shown that day and must fetch without a click.
    for (const bool isFirstOfTheDay : {true, false}) {
        Files::DeleteFolder(Downloads());
        Launch();
        if (isFirstOfTheDay) ClickOn("Updating configuration file (3072.00M)");
        EXPECT_TRUE(RunUntilInRealTime(isFetching));
    }
}

TEST_F(Decision, AOnceADayNoticeWaitsForTheNextDayOrVersion) {
    // Each call depends on the ones before it, since a notice that was shown leaves a record of
    // its day and version. The restart comes first, so that this record has to survive outside the
    // running engine.
    const auto isShownAfterRestart = [&](const std::string& version, bool isManual = false) {
        const Json notice = {
            {"type", 3}, {"show", 1}, {"onceoneday", 1}, {"messagebox", 1}, {"noticeversion", version}};
        RestartEngine();
        NoticeConfig::Instance().Load(AsBytes(Json::array({notice}).dump()));
        return NoticeConfig::Instance().ShowNoticeUI(NoticeInfoType::LoginNotice, nullptr, "", "", isManual);
    };
    EXPECT_TRUE(isShownAfterRestart("1.0.1"));
    EXPECT_FALSE(isShownAfterRestart("1.0.1"));
    EXPECT_TRUE(isShownAfterRestart("1.0.1", true));
    EXPECT_TRUE(isShownAfterRestart("1.0.2"));
    EXPECT_FALSE(isShownAfterRestart(""));
    // 0.0.0 is lower than the 1.0.2 shown before and still appears, so a version has to be
    // different, not newer.
    EXPECT_TRUE(isShownAfterRestart("0.0.0"));
    // A full day crosses midnight whatever the hour of the test's clock.
    clock->Skip(24 * 3600);
    EXPECT_TRUE(isShownAfterRestart(""));
}

TEST_F(Decision, FaultyFilesAndAMissingNetworkAreToldOrPassedOver) {
    // Kept before the faulty list overwrites it, so that the last retry can find the good one
    // again.
    const std::string servers = Files::ReadText(latest.Mirror() / "main/server_list.json");
    latest.Publish("main/server_list.json", R"({"id": 1, "name": "", "version_min": null})");
    latest.Publish("main/debug.json", "{broken");
    Launch();
    Device::Get().reachability = NetworkReachability::NotReachable;
    ASSERT_TRUE(RunUntilItShows("No Internet connection!"));
    Device::Get().reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    // The network is back before the click, so this retry gets as far as the next fault, the
    // server list. The broken debug.json stays in place to the end and must not keep the client
    // from running.
    ClickOn("CONFIRM");
    ASSERT_TRUE(RunUntilItShows("Failed to load the server list"));
    latest.Publish("main/server_list.json", servers);
    ClickOn("CONFIRM");
    ASSERT_TRUE(RunUntilRunning(latest));

    latest.Publish("package.json", R"([{"id": 5, "packages": ["org.orvo.client"]}])");
    Launch();
    EXPECT_TRUE(RunUntilItShows("Client.version[1.2.3],Channel[80005]"));

    latest.Publish("package.json", "<html>");
    Launch();
    ASSERT_TRUE(RunUntilInRealTime([&] { return log.Has("Failed to load package config!"); }));
    // A box could still come after the log line, so the test waits before it checks that there is
    // none and that the group was not accepted.
    RunFor(2);
    EXPECT_FALSE(LaunchManager::Instance().IsGetGroupOk || Shows("CONFIRM"));
}

TEST_F(Decision, ScriptsReadTheDownloadedConfiguration) {
    latest.Publish("main/debug.json", R"({"gm_view_flag": true})");
    // Both entries have the same channel_id, and the one for the other sdk_id comes first. Taking
    // the first match by channel alone would give "other".
    latest.Publish("main/web_config.json", R"({"channels": [
        {"sdk_id": 9, "channel_id": 80000, "pay_callback_url": "other"},
        {"sdk_id": 0, "channel_id": 80000, "pay_callback_url": "ours"}]})");
    UpdateToLatest();
    RunLua(R"(
        local servers = ServerListConfig.Instance
        local zone = servers:GetServerList():Find(function(zone) return zone.id == 7 end)
        check(zone.name, "Seven"); check(zone.urls[0], "game:2"); check(servers:GetLoginUrls()[0], "login:1")
        check(LuaHelper.GetServerNameByID(8), "Error"); check(servers:GetServerConfig(8), nil)
        check(GM_GAMECLIENT, true); check(DebugConfig.Instance.pay_debug_flag_value, "1")
        check(LuaHelper.GetServerDebugFileContent(), '{"gm_view_flag": true}')
        check(WebConfig.Instance:GetPayCallbackUrl(), "ours"); check(WebConfig.Instance.channels[0].sdk_id, 9)
        check(Client.Version, "1.2.3"); check(Client.ResourceClientInfo.IncludeAssetBundle, true)
        check(PackageCustomSystem.PackageCustomCfgMgr.GetInst():SetLoginLogoImage(nil), false)
        Client.groupSuffix, Client.GameUrls = 2, zone.urls
        check(Client.ChannelToGetGoodsId, 80200)
        -- What no file sets reads as nil.
        check(zone.logins, nil); check(WebConfig.Instance.battle_replay_ip, nil); check(DebugConfig.jsonFile, nil)
        check(Client.ResourceClientInfo.DESKey, nil); check(Client.GetServerJsonName(), nil))");
    // The script assigned this list, so the check covers the way back from Lua to C++.
    EXPECT_THAT(Client::GameUrls, Optional(ElementsAre("game:2")));
    EXPECT_EQ(ProductConfig::Instance().GetProductId("1"), "org.orvo.client.gems");
}

TEST_F(Decision, AStoreReviewMovesToItsGroupAndRunsThePackageBehindItsOwnLayout) {
    latest.AddGroup("store").Pack();
    latest.Publish("store/web_config.json", R"({"config_type": "prereview2"})");
    latest.Publish("globalvars.json",
                   R"({"review": {"use_channel_mode": 0, "channels": [8], "sub_channels": [], "switch": "store"}})");
    Launch();
    // The hooks are replaced after Launch() and before any frames are run, so that the review
    // check meets these answers.
    LaunchHooks& sdk = LaunchHooks::Get();
    sdk.NeedCheckReview = sdk.ReceivedCheckReview = sdk.IsReview = [] { return true; };
    ASSERT_TRUE(RunUntilInRealTime([] { return ResourceUpdateModule::ReviewMode; }));
    EXPECT_TRUE(Shows("· · ·"));
    EXPECT_FALSE(Shows("Clear Cache"));

    // The release expected to run is the installed one, not the latest: a review plays what the
    // package holds and downloads nothing.
    ASSERT_TRUE(RunUntilRunning(installed));
    EXPECT_THAT(Fetched(), IsEmpty());
}

TEST_F(Decision, AProtectedPackageBootsAndUpdatesWithoutLoggingItsSecrets) {
    installed.Write("resources/ClientConfig.client.json", R"({"IncludeAssetBundle": true, "XORKey": 77,
        "DESKey": "namekey1", "FileDESEncryptorKey": "MDUsQpY3Pkt3XMMfT2TgDrzguZowqM6s",
        "FileDESEncryptorIV": "MDEyMzQ1Njc=", "encryptFileListName": "a", "encryptFileListMD5Name": "b",
        "encryptExtraName": "c", "encryptPkgCustomCfgName": "d", "encrypABDESName": "e"})");
    installed.Write("package/PkgCustomCfg.json", R"({"urls": "http://loses/", "sdkid": 1, "tdappid": "top-secret"})");
    // Where both files set a value, this one wins: SdkId "12", given as text, beats the number 1,
    // and the server's address beats the other `urls`. The address ends in a slash and a space,
    // which the client has to cope with.
    installed.Write("package/extra.json", Json{{"FileServerUrl", server.Url("/ ")}, {"SdkId", "12"}}.dump());
    Launch(installed.Pack(), "");
    ASSERT_TRUE(RunUntilRunning(latest));

    EXPECT_FALSE(Fetched().contains("lua_base.orvo3d"));
    EXPECT_EQ(Client::sdkid(), 12);
    EXPECT_EQ(Client::TalkingDataAppID(), "top-secret");
    EXPECT_FALSE(log.Has("top-secret"));
}

TEST_F(Decision, LocalModeReadsThePackagesArchiveUntilItsTime) {
    std::vector<ZipEntry> entries;
    // Both folders go flat into one archive under a made-up folder with a backslash, so entries
    // have to be found by their file name.
    for (const auto& folder : {latest.Mirror(), latest.Mirror() / "main"}) {
        for (const auto& file : Files::List(folder))
            entries.push_back({"any\\" + file.filename().string(), Files::Read(file)});
    }
    Files::Write(installed.Package() / "serverjson.zip", WriteZip(entries));

    // The three limits are one still to come, one already past and one that is no date. Only the
    // first keeps the client on the archive; an unreadable limit counts as past.
    for (const auto& [limit, isLocal] : {std::pair{"2026/1/2", true}, {"2026-01-01 11:59", false}, {"soon", false}}) {
        const Json custom = {{"isReadLocalServerJson", 1}, {"ReadLocalServerJsonLimitTime", limit}};
        Files::WriteText(installed.Package() / "PkgCustomCfg.json", custom.dump());
        // The server counts across all rounds, so only the difference tells what this update
        // requested.
        const int fetchedBefore = server.CountRequests("/group.json");
        UpdateToLatest();
        EXPECT_EQ(server.CountRequests("/group.json") - fetchedBefore, isLocal ? 0 : 1) << limit;
    }
}

TEST_F(Decision, TheLaunchSpeaksTheDevicesOrTheStoredLanguageBeforeAnyBundleOpens) {
    // The failing checksum file stops the launch at a box before any bundle opens, so the button's
    // text has to come from what is there without them.
    server.Serve(UrlPathOf("FileList.json.md5"), {.status = 500});
    systemLanguage = "Thai";
    Launch();
    ASSERT_TRUE(RunUntilItShows("ยืนยัน"));
    SaveScreen("LaunchThai");

    // The device still speaks Thai, so Chinese on the button shows that the stored setting comes
    // first.
    PlayerPrefsX::Set("GameSetting", R"({"LanguageType": "ChineseSimplified", "GraphicLevel": 4})");
    Launch();
    int tier = 0;
    LaunchHooks::Get().SetResolutionLevel = [&](int level) { tier = level; };
    ASSERT_TRUE(RunUntilItShows("确定"));
    SaveScreen("LaunchChinese");
    // `tier` started at 0, so 1 also proves that the hook was called for the stored GraphicLevel
    // of 4.
    EXPECT_EQ(tier, 1);
}

}  // namespace
