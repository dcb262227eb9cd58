// The readers and helpers, without a launch.
#include "platform/os/files.h"
#include "launch/client.h"
#include "launch/config/global_vars_config.h"
#include "launch/config/group_config.h"
#include "launch/config/package_config.h"
#include "launch/config/server_list_config.h"
#include "launch/config/web_config.h"
#include "launch/files/cache_stream.h"
#include "launch/files/md5_job.h"
#include "launch/files/zip_helper.h"
#include "launch/package/package_custom_cfg_mgr.h"
#include "platform/os/device.h"
#include "platform/os/roots.h"
#include "platform/os/safe_path.h"
#include "support/engine/engine_test.h"

using namespace engine;
using namespace testing;

namespace {

// GoogleTest builds the fixture anew for each test, so no test finds another's files in the
// folder.
class LaunchFiles : public EngineTest {
protected:
    TempFolder folder;
};

TEST_F(LaunchFiles, TheExactBuildAndTheFirstGroupThatServesAVersionWin) {
    PackageConfig packages;
    ASSERT_TRUE(packages.Load(AsBytes(R"([{"id": 1, "packages": ["app"]}, {"id": 2, "packages": ["app@57"]}])")));
    // No build number is set yet, so the plain "app" entry matches. Once it is 57, "app@57" wins
    // although it stands later in the list.
    EXPECT_EQ(packages.FindPackage("app")->id, 1);
    Device::Get().versionCode = 57;
    EXPECT_EQ(packages.FindPackage("app")->id, 2);

    GroupConfig groups;
    ASSERT_TRUE(groups.Load(AsBytes(R"([{"version": "1.2", "group": "a", "channels": [{"id": 3, "urls": []}]},
                                        {"version": "1.4", "group": "b", "channels": [{"id": 3, "urls": []}]}])")));
    // A group serves versions up to its own. Both could take 1.1, and the first in the list gets
    // it; 1.3.9 is past 1.2 but not 1.4; 1.5.0 is past both. Channel 4 is in neither group, so the
    // version does not help it.
    EXPECT_EQ(groups.FindGroup("1.1", 3)->group, "a");
    EXPECT_EQ(groups.FindGroup("1.3.9", 3)->group, "b");
    EXPECT_FALSE(groups.FindGroup("1.5.0", 3));
    EXPECT_FALSE(groups.FindGroup("1.1", 4));

    // The same two lists give different answers by mode: 0 admits 80031 and not 90001, and 1 does
    // the reverse. Mode 2 admits 90001, and mode 3 refuses 80031.
    const auto switches = [](int mode) { return GlobalVarsConfig::Review{mode, {8}, {90001}}; };
    EXPECT_TRUE(switches(0).CanSwitch(80031) && switches(1).CanSwitch(90001) && switches(2).CanSwitch(90001));
    EXPECT_FALSE(switches(0).CanSwitch(90001) || switches(1).CanSwitch(80031) || switches(3).CanSwitch(80031));
}

TEST_F(LaunchFiles, AServerListThatFailsToLoadLeavesTheEarlierOneWhole) {
    const Json good = Json::parse(R"({"id": 1, "name": "a", "version_min": "1.2.0", "version_max": "1.2.5",
        "games": [{"id": 4, "name": "Four", "state": 2, "logins": ["own:1"], "urls": ["game:2"]}]})");
    ServerListConfig servers;
    ASSERT_TRUE(servers.Load(AsBytes(good.dump())));

    // Each change replaces top-level keys of the good list, so one load fails on a version that is
    // no number, a null, an id of the wrong type, or a game that lacks its other fields.
    for (const char* change : {R"({"version_max": "next"})", R"({"version_min": null})", R"({"id": []})",
                               R"({"logins": ["shared:1"], "games": [{"id": 5}]})"}) {
        Json bad = good;
        bad.update(Json::parse(change));
        EXPECT_FALSE(servers.Load(AsBytes(bad.dump()), "server_list.json")) << change;
        EXPECT_EQ(log.TakeErrors("server_list.json"), 1);
    }
    EXPECT_TRUE(servers.IsOriginLoginMode);
    EXPECT_THAT(servers.GetServerConfig(4)->logins, Optional(ElementsAre("own:1")));
    EXPECT_TRUE(servers.InVersion("1.2.5.7") && servers.IsLatestVersion("1.2.5.7"));
}

TEST_F(LaunchFiles, DigestsTellEmptyMissingAndUnreadableFilesApart) {
    // An empty file has the digest of no bytes, while a missing one gives an empty text. The job
    // has to return its digests in the order of the files.
    const std::vector files = {folder.Write("a", "a"), folder.Write("empty", ""), folder / "missing"};
    const std::vector<std::string> digests = {"0cc175b9c0f1b6a831c399e269772661", "d41d8cd98f00b204e9800998ecf8427e",
                                              ""};
    for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(MD5Job::GenerateFileMD5Cached(files[i]), digests[i]);
    EXPECT_EQ(MD5Job::RunMD5Job(files), digests);
    // On Linux this file opens, but reading it from address 0 fails, so the error comes in the
    // middle of a digest. The shared buffer must be released on that path too, as the next line
    // checks.
    EXPECT_THROW(MD5Job::GenerateFileMD5Cached("/proc/self/mem"), FileError);
    EXPECT_FALSE(CacheStream::IsBusy());
}

/// Asks for the shared buffer while a digest reads into it, as a digest nested in another would.
class IntrudingBuffer : public std::stringbuf {
public:
    using std::stringbuf::stringbuf;
    bool sawBusy = false;

protected:
    // istream::read ends up here, so this code runs while the digest holds the buffer. The flag is
    // read before Stream() is called, so that it shows the state the digest left and not an effect
    // of the call.
    std::streamsize xsgetn(char* bytes, std::streamsize count) override {
        sawBusy = CacheStream::IsBusy();
        CacheStream::Stream();
        return std::stringbuf::xsgetn(bytes, count);
    }
};

TEST_F(LaunchFiles, ASecondUserOfTheSharedBufferDuringADigestIsLogged) {
    IntrudingBuffer buffer("abc");
    std::istream input(&buffer);
    // The clash is only logged: the digest must still equal that of the same text hashed without a
    // stream.
    EXPECT_EQ(MD5Job::Md5Sum(input), MD5Job::Md5Sum(std::string_view("abc")));
    EXPECT_TRUE(buffer.sawBusy);
    EXPECT_EQ(log.TakeErrors("Stream is busy!!"), 1);
    EXPECT_FALSE(CacheStream::IsBusy());
    CacheStream::Stream();
}

TEST_F(LaunchFiles, ThePackagesOwnFilesNameTheFileServerAndTheSdk) {
    using PackageCustomSystem::PackageCustomCfgMgr;
    const auto write = [](const char* name, const Json& content) {
        Files::WriteText(Roots::Package() / name, content.dump());
    };
    // Neither file exists yet. The second reader runs only because the first returns false, and
    // both must run for the two errors below.
    EXPECT_FALSE(PackageCustomCfgMgr::ReadWebServerUrlConfig() || PackageCustomCfgMgr::ReadSdkIdConfig());
    EXPECT_EQ(log.TakeErrors("FileServerUrl.json"), 1);
    EXPECT_EQ(log.TakeErrors("SdkId.json"), 1);

    write("FileServerUrl.json", {{"FileServerUrl", " http://files/ "}});
    write("SdkId.json", {{"SdkId", 12}});
    EXPECT_TRUE(PackageCustomCfgMgr::ReadWebServerUrlConfig() && PackageCustomCfgMgr::ReadSdkIdConfig());
    // The blanks around the address in the file are gone, both here and in the log line.
    EXPECT_EQ(Client::FileServerUrl(), "http://files/");
    EXPECT_EQ(Client::sdkid(), 12);
    EXPECT_TRUE(log.Has("ReadWebServerUrlConfig,FileServerUrl: http://files/") && log.Has("ReadSdkIdConfig,sdkid:12"));

    // As with "extra.json", a value that is no address leaves the one there is.
    write("FileServerUrl.json", {{"FileServerUrl", "  "}});
    // Reading a blank address still counts as a success, although nothing is taken from it.
    EXPECT_TRUE(PackageCustomCfgMgr::ReadWebServerUrlConfig());
    EXPECT_EQ(Client::FileServerUrl(), "http://files/");
}

TEST_F(LaunchFiles, WhatAWebConfigurationLeavesOutIsNone) {
    WebConfig config;
    ASSERT_TRUE(config.Load(AsBytes(R"({"config_type": "main", "battle_replay_ip": "replays:1"})")));
    // Load also sets what Instance() gives, so the values are read from there and not from
    // `config`.
    const std::shared_ptr<WebConfig> loaded = WebConfig::Instance();
    EXPECT_EQ(loaded->battle_replay_ip, "replays:1");
    EXPECT_FALSE(loaded->battle_error_upload_ip || loaded->languages || loaded->channels || WebConfig::jsonFile);
    EXPECT_FALSE(loaded->GetPayCallbackUrl());

    ASSERT_TRUE(config.Load(AsBytes(R"({"languages": [], "channels": [], "jsonFile": "mine"})")));
    // A list that is present but empty stays apart from one left out: the optional holds an empty
    // list here and held nothing above.
    EXPECT_THAT(WebConfig::Instance()->languages, Optional(IsEmpty()));
    EXPECT_THAT(WebConfig::Instance()->channels, Optional(IsEmpty()));
    EXPECT_EQ(WebConfig::jsonFile, "mine");
}

TEST_F(LaunchFiles, ArchivesGoThereAndBackButNeverOutOfTheirFolder) {
    folder.Write("tree/sub/a.txt", "new");
    folder.Write("out/sub/a.txt", "old");
    ZipHelper::ZipFileDirectory(folder / "tree", folder / "tree.zip");
    // The bare name is enough to find the entry, although it lies in the folder "sub".
    EXPECT_EQ(ZipHelper::UnZipToBufferFromFile(folder / "tree.zip", "a.txt"), ToBytes("new"));
    // The run without overwriting must come first: after the other the file would already read
    // "new", and nothing would show that "old" had been kept.
    for (const bool overwrites : {false, true}) {
        ZipHelper::UnZip(folder / "tree.zip", folder / "out", overwrites);
        EXPECT_EQ(folder.Read("out/sub/a.txt"), overwrites ? "new" : "old");
    }

    // Covers parent folders, absolute paths, backslashes and a drive letter. The last name enters
    // one folder and climbs two, so it ends above the target although it does not start with "..".
    for (const char* name : {"../x", "/tmp/x", "..\\x", "\\x", "C:\\x", "a/../../x"}) {
        const ZipReader archive(WriteZip({{"fine", ToBytes("1")}, {name, ToBytes("2")}}));
        EXPECT_THROW(ZipHelper::UnZip(archive, folder / "refused", true), PathError) << name;
    }
    // Each archive has the harmless entry "fine" before the bad one, yet not even the folder
    // exists: a bad name must be found before anything is written.
    EXPECT_FALSE(Files::FolderExists(folder / "refused"));
}

}  // namespace
