/*
 * Bundles are fetched from a local HTTP server that serves the packed game, with wrong replies put
 * in place of single files. The fixture fills the shared UpdateState with the server's address and
 * file list, and catches the retry box in boxText and pressOk, so a test can wait for the box and
 * then press its button. The network runs in real time while the game clock is moved by hand.
 */
#include "core/bundles/bundle_system_test.h"
#include "launch/client.h"
#include "launch/update/resource_update_module.h"
#include "platform/os/files.h"
#include "support/http/loopback_http_server.h"

using namespace engine;

namespace {

class Download : public BundleSystemTest {
protected:
    Download() {
        // The keys shape the packed files, so the settings are written before Pack.
        WriteSettings(R"(, "XORKey": 300, "DESKey": "namekey1")");
        content.Pack();
        server.ServeFolder(content.Mirror());
        state.Url = server.Url();
        state.m_ABFileList_Server = ParseFileList(Files::ReadText(content.BundleFile("FileList.json")), "list");
        // No box is drawn: the hook keeps the text and the action behind the button, and a test
        // presses it by calling pressOk.
        Single<BundleHooks>().showRetryBox = [this](const std::string& text, std::function<void()> onOk) {
            boxText = text;
            pressOk = std::move(onOk);
        };
    }

    /// Lets the waits between tries pass quickly.
    bool RunUntilTheBoxShows() {
        // Clearing the action first makes sure that a new box ends the wait, not the one shown
        // before.
        pressOk = nullptr;
        return RunUntilInRealTime([this] {
            clock->Skip(1);
            return pressOk != nullptr;
        });
    }

    void ServeTheRealFile(const std::string& name) {
        // A reply set for a path takes the place of what was served there before.
        server.Serve("/Android/" + name, {.body = ToText(Files::Read(content.BundleFile(name)))});
    }

    static std::filesystem::path Stored(const std::string& name) {
        return ResourceUpdateModule::DPath_Url_WithPlatformName() + "/" + name;
    }

    const std::string weapons = "weapons.orvo3d";
    LoopbackHttpServer server;
    UpdateState& state = Single<UpdateState>();
    std::string boxText;
    std::function<void()> pressOk;
};

TEST_F(Download, AFailedOrAlteredBundleAsksThePlayerAndIsStoredOnlyOnceItIsRight) {
    ASSERT_TRUE(Start());
    server.Serve("/Android/" + weapons, {.status = 503});
    Module().DownLoadAssetBundle(weapons, nullptr);
    ASSERT_TRUE(RunUntilTheBoxShows());
    EXPECT_EQ(boxText, "Can't update, try again please?");
    // All five requests come before the player is asked once.
    EXPECT_EQ(server.CountRequests("/Android/" + weapons), 5);

    std::string altered = ToText(Files::Read(content.BundleFile(weapons)));
    // One flipped bit keeps the length the same, so only a check of the content can tell the
    // difference.
    altered.back() ^= 1;
    server.Serve("/Android/" + weapons, {.body = altered});
    pressOk();
    ASSERT_TRUE(RunUntilTheBoxShows());
    EXPECT_EQ(log.TakeErrors("is not the file that the server lists"), 1);
    EXPECT_FALSE(Files::Exists(Stored(weapons)));

    ServeTheRealFile(weapons);
    pressOk();
    // The test takes the bundle's entry in this list as the sign that the download is complete.
    ASSERT_TRUE(RunUntilInRealTime([&] { return Module().IsInDownLoadList(weapons); }));

    // A downloaded bundle is neither renamed nor masked, whatever the package does.
    state.m_LoadFromDPathABFileList.insert(weapons);
    // LoadPrefabSync only finds what is already loaded, so the asynchronous load comes first.
    Module().LoadPrefabAsync("Sword", nullptr);
    FinishLoads();
    EXPECT_TRUE(ResourceManager::LoadPrefabSync("Sword"));
}

TEST_F(Download, AListedNameCannotLeaveTheDownloadFolder) {
    ASSERT_TRUE(Start());
    const std::string name = "../outside.orvo3d";
    // The entry and the file are both copies of the real bundle, so the content would match the
    // list. Only the name is left as a reason to refuse it.
    state.m_ABFileList_Server[name] = state.m_ABFileList_Server.at(weapons);
    Files::Copy(content.BundleFile(weapons), content.BundleFile(name));

    Module().DownLoadAssetBundle(name, nullptr);
    ASSERT_TRUE(RunUntilTheBoxShows());

    EXPECT_EQ(log.TakeErrors("is not a name inside"), 1);
    EXPECT_TRUE(Files::ListRecursively(ResourceUpdateModule::DPath_Url()).empty());
}

TEST_F(Download, UnderAKeyTheListMustVouchForTheManifestToo) {
    ASSERT_TRUE(Client::ResourceClientInfo().FileListPublicKey);
    state.m_ClientVersionType = ClientVersionNewType::ServerNew_SPath;
    // With the manifest's entry gone and a key in place, the download has nothing to be compared
    // with and must be refused, not stored.
    state.m_ABFileList_Server.erase("Android");
    ResourceManager::GetInst()->LoadResource(nullptr);
    ASSERT_TRUE(RunUntilTheBoxShows());
    EXPECT_EQ(log.TakeErrors("is not the file"), 1);
    EXPECT_FALSE(Files::Exists(Stored("AndroidNew")));
}

TEST_F(Download, TheStartWaitsForAManifestThatOpens) {
    Client::ResourceClientInfo().FileListPublicKey.reset();  // a list without a signature may leave it out
    state.m_ClientVersionType = ClientVersionNewType::ServerNew_SPath;
    state.m_ABFileList_Server.erase("Android");  // so that no digest can tell
    server.Serve("/Android/Android", {.body = "<html>Sign in to this network</html>"});
    ResourceManager::GetInst()->LoadResource(nullptr);
    ASSERT_TRUE(RunUntilTheBoxShows());
    // The two messages are counted together, so the test does not fix which of them reports which
    // try.
    EXPECT_EQ(log.TakeErrors("cannot open the bundle") + log.TakeErrors("is not the file"), 2);

    ServeTheRealFile("Android");
    pressOk();
    ASSERT_TRUE(RunUntilInRealTime([] { return ResourceManager::GetInst()->ResourceLoadOk; }));
    // The server's "Android" is stored under the name "AndroidNew".
    EXPECT_TRUE(Files::Exists(Stored("AndroidNew")));
    EXPECT_EQ(ResourceManager::LoadConfig("string/Hint"), "\"hello\"");
}

TEST_F(Download, ARestartForgetsTheFailure) {
    ASSERT_TRUE(Start());
    Module().DownLoadAssetBundle("absent.orvo3d", nullptr);
    ASSERT_TRUE(RunUntilTheBoxShows());

    AssetBundleModule::Initialize();
    Module().DownLoadAssetBundle(weapons, nullptr);
    // The action of the old box is cleared, so anything in pressOk at the end would come from a
    // new failure after the restart.
    pressOk = nullptr;

    EXPECT_TRUE(RunUntilInRealTime([&] { return Module().IsInDownLoadList(weapons); }));
    EXPECT_FALSE(pressOk);
}

}  // namespace
