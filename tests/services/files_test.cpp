/*
 * Tests the services that encrypt, store and transfer files, against temporary folders and servers
 * on the local machine. ServiceFiles points the engine's roots at two such folders, so the tests
 * can compare what a service reports with what is on disk. FileTransfer adds an SFTP server and a
 * settings file that names its login and fingerprint; Trust must run before a transfer so that the
 * restarted engine knows them.
 */
#include "platform/os/crypto.h"
#include "platform/os/roots.h"
#include "platform/os/safe_path.h"
#include "services/files/des_helper.h"
#include "services/files/file_cache_manager.h"
#include "services/files/friend_chat_tools.h"
#include "services/files/ftp_tool.h"
#include "services/utilities/utility_help.h"
#include "support/engine/engine_test.h"
#include "support/engine/temp_folder.h"
#include "support/http/loopback_http_server.h"
#include "support/sftp/loopback_sftp_server.h"

using namespace engine;
using testing::IsEmpty;

namespace {

class ServiceFiles : public EngineTest {
protected:
    // Both folders are members and so exist before this body runs.
    ServiceFiles() { Roots::Set(package.Path(), data.Path()); }

    TempFolder package;
    TempFolder data;
};

// In Base64 four characters hold three bytes: 32 characters give 24 bytes, and 24 with two signs
// of padding give 16.
constexpr const char* kKey24 = "MDEyMzQ1Njc4OWFiY2RlZmdoaWprbG1u";
constexpr const char* kKey16 = "MDEyMzQ1Njc4OWFiY2RlZg==";
constexpr const char* kIv = "MTIzNDU2Nzg=";

TEST_F(ServiceFiles, CipherTextsMatchThoseOfTheOpensslCommand) {
    // The text is 13 bytes in UTF-8 and is padded to two blocks of 8, so both results are 16 bytes
    // long, or 24 characters in Base64.
    EXPECT_EQ(DESHelper::Encryptor("héllo 世界", kKey24, kIv), "p4390tPDQlHKUqpYstgicg==");
    EXPECT_EQ(DESHelper::Encryptor("héllo 世界", kKey16, kIv), "rv0N3uwBoWSRbPP5yeApfQ==");
    // The initialization vector has 8 bytes, which is too short for a key here. The next call
    // passes no key at all, and it throws as well.
    EXPECT_THROW(DESHelper::Encryptor("x", kIv, kIv), CryptoError);
    EXPECT_THROW(DESHelper::Encryptor("without a default key"), CryptoError);

    // The key and vector are kept in variables because decryption needs the same pair.
    const std::string key = DESHelper::GetEncryptorKey();
    const std::string iv = DESHelper::GetEncryptorIV();
    DESHelper::EncryptorFile(data.Write("plain", "a\nb"), data / "cipher", key, iv);
    DESHelper::DecryptorFile(data / "cipher", data / "again", key, iv);
    EXPECT_EQ(data.Read("again"), "a\nb");
}

TEST_F(ServiceFiles, CacheAndChatFilesAppearAtTheirPaths) {
    const FileCacheManager& cache = FileCacheManager::Instance();
    cache.WriteContent(cache.GetFilePath("save", "first"), "a\r\nb\n");
    EXPECT_EQ(data.Read("save/first.txt"), "a\r\nb\n");
    // Reading joins the lines and drops their breaks, although the file on disk keeps them byte
    // for byte.
    EXPECT_EQ(cache.GetContent(cache.GetFilePath("save", "first")), "ab");

    EXPECT_EQ(FriendChatTools::GetChatFileName("7", "friends", "me"), data / "chatcache/me/friends/7");
    // Asking for the path of the list file is enough to create it. That is why "you" is listed
    // below, and "me" too, though no chat was written.
    EXPECT_TRUE(UtilityHelp::CheckFileExists(FriendChatTools::GetListFileName("you")));
    EXPECT_THAT(*FriendChatTools::GetAllChatFolder(), testing::ElementsAre("me", "you"));
    // "all" removes the chat folders together, after which the list is empty as a pointer, not a
    // list of length zero.
    FriendChatTools::DeleteFolderByName("all");
    EXPECT_FALSE(FriendChatTools::GetAllChatFolder());
}

TEST_F(ServiceFiles, NamesThatLeaveOrMeanTheRootAreRefused) {
    data.Write("chatcache/me/kept", "kept");
    // "a/.." and "a/../" lead back to the root itself, and "../x" leaves it. Deleting by such a
    // name would take more than one folder, so the file written above must survive.
    for (const char* name : {"", ".", "..", "a/..", "a/../", "/", "../x"}) {
        EXPECT_THROW(FileCacheManager::Instance().DeleteFolder(name), PathError) << name;
        EXPECT_THROW(FriendChatTools::DeleteFolderByName(name), PathError) << name;
        EXPECT_THROW(FriendChatTools::GetGmFilePath(name), PathError) << name;
    }
    EXPECT_THROW(FileCacheManager::Instance().GetFilePath("save", "../../x"), PathError);
    EXPECT_EQ(data.Read("chatcache/me/kept"), "kept");
}

TEST_F(ServiceFiles, AFormIsPosted) {
    LoopbackHttpServer server;
    server.Serve("/form", {.body = "thanks"});
    bool isFinished = false;
    StartDetachedRoutine(UtilityHelp::PostWWW(server.Url("/form"), {{"a", "1 2"}}, [&](auto&) { isFinished = true; }));
    // The answer comes over a real socket, so the wait goes by real time. The callback writes to a
    // local variable, which has to live until then.
    ASSERT_TRUE(RunUntilInRealTime([&] { return isFinished; }));
    EXPECT_EQ(server.Requests().at(0).body, "a=1%202");
    EXPECT_TRUE(log.Has("request result :thanks"));
}

TEST_F(ServiceFiles, TheTransferLoginGoesToNoAddressButAnSftpOne) {
    LoopbackHttpServer server;
    // A 401 with a Basic challenge asks a client to send its login. The server must see no request
    // whatsoever, so the refusal has to come before a connection is made.
    server.Handle("/", [](const LoopbackHttpServer::Request&) {
        return LoopbackHttpServer::Reply{.status = 401, .headers = {{"WWW-Authenticate", "Basic"}}};
    });
    FTPTool::SetUsrPwd("player", "secret");
    const std::string urls[] = {server.Url("/"), "ftp://127.0.0.1:1/x", "HTTPS://127.0.0.1:1/", "/etc/passwd"};
    for (const std::string& url : urls) {
        FTPTool::Download(url);
        EXPECT_EQ(log.TakeErrors("is refused: the transfer login goes only to sftp addresses"), 1) << url;
    }
    EXPECT_THAT(server.Requests(), IsEmpty());
}

class FileTransfer : public ServiceFiles {
protected:
    // Doubled braces stand for single ones in the format. The engine is restarted so that the new
    // settings take effect.
    void Trust(const std::string& fingerprint) {
        package.Write(
            "ServiceSettings.json",
            Format(
                R"({{"transferUser": "{0}", "transferPassword": "{1}", "transferPort": {2}, "transferFingerprint": "{3}"}})",
                server.kUser, server.kPassword, server.Port(), fingerprint));
        RestartEngine();
    }

    TempFolder remote;
    // Declared after `remote`, because it is built from that folder's path.
    LoopbackSftpServer server{remote.Path()};
};

TEST_F(FileTransfer, MovesRealBytesAndReplacesTheRemoteFile) {
    Trust(server.Fingerprint());
    // The name holds a space and signs with a meaning in URLs, which must reach the server as
    // plain characters. The file is already there, so the upload has to replace it.
    remote.Write("a #?%.txt", "0123456789");
    FTPTool::Upload("127.0.0.1", "a #?%.txt", ToBytes("new"));
    EXPECT_EQ(remote.Read("a #?%.txt"), "new");

    const int firstFrame = Time::GetFrameCount();
    const std::string large(300'000, 'x');
    // The large upload must let frames go on while it runs, so the test waits for the content and
    // then checks that the frame count has grown.
    FTPTool::UploadStr("127.0.0.1", remote / "large", large);
    ASSERT_TRUE(RunUntilInRealTime([&] { return remote.Read("large") == large; }));
    EXPECT_GT(Time::GetFrameCount(), firstFrame);

    // The server takes one connection at a time, so this also waits for the end of the upload.
    FTPTool::Download("sftp://127.0.0.1" + remote.Write("note", "from afar").string());
    // "from afar" is 9 bytes long; the log tells the size but not the content.
    EXPECT_TRUE(log.Has("FTPTool.Download: 9 bytes from"));
    EXPECT_FALSE(log.Has("from afar"));
}

TEST_F(FileTransfer, AWrongPasswordOrHostKeyIsLoggedAndWritesNothing) {
    // The last round has the server's own fingerprint, so there the failure comes from the
    // password.
    for (const std::string& fingerprint : {std::string(), ToBase64(Bytes(32)), server.Fingerprint()}) {
        Trust(fingerprint);
        // Must follow Trust, which writes the right password to the settings and restarts the
        // engine.
        if (fingerprint == server.Fingerprint()) FTPTool::SetUsrPwd(server.kUser, "wrong-secret");
        FTPTool::Upload("127.0.0.1", "file", ToBytes("x"));
        EXPECT_EQ(log.TakeErrors("FTPTool.Upload"), 1) << fingerprint;
    }
    EXPECT_TRUE(std::filesystem::is_empty(remote.Path()));
    // The log may report the failure but must hold neither the wrong password nor the right one.
    EXPECT_FALSE(log.Has("wrong-secret") || log.Has(server.kPassword));
}

}  // namespace
