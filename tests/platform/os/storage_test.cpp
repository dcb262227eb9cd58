#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>

#include <thread>

#include "platform/base/single.h"
#include "platform/os/draft_file.h"
#include "platform/os/draft_files.h"
#include "platform/os/files.h"
#include "platform/os/preferences.h"
#include "platform/os/roots.h"
#include "platform/os/safe_path.h"
#include "platform/os/user_secret.h"
#include "support/engine/log_capture.h"
#include "support/engine/temp_folder.h"

using namespace engine;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class Storage : public testing::Test {
protected:
    Storage() { Roots::Set(m_Folder / "package", m_Folder / "data"); }
    ~Storage() override { ResetRunState(); }

    TempFolder m_Folder;
};

/// Lets a child process write two values in turn, and kills it somewhere in between.
void KillWhileWriting(const std::function<void(bool first)>& write, std::chrono::milliseconds delay) {
    const pid_t child = fork();
    if (child == 0) {
        for (bool first = true;; first = !first) write(first);
    }
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

TEST(SafePath, RefusesNamesThatLeaveTheRoot) {
    const std::string zeroByte("..\0x", 4);
    for (const char* name : {"../x", "/etc/x", "a/../../x", "", ".", "a/..", "./"}) {
        EXPECT_THROW(PathInside("cache", name), PathError) << name;
    }
    EXPECT_THROW(PathInside("cache", zeroByte), PathError);
    EXPECT_EQ(PathInside("cache", "a/../b/..c"), "cache/b/..c");
    EXPECT_TRUE(IsPathInside("/a/b/", "/a/b/c"));
    EXPECT_FALSE(IsPathInside("/a/b", "/a/bc"));
}

TEST_F(Storage, RootsMustLieApart) {
    EXPECT_THROW(Roots::Set("/game", "/game/data"), PathError);
    EXPECT_EQ(Roots::Product(), m_Folder / "data/yulprj");
}

TEST_F(Storage, FilesAreWrittenListedAndNamedInErrors) {
    Files::WriteText(m_Folder / "a/text", "\xEF\xBB\xBFhello");
    Files::Copy(m_Folder / "a/text", m_Folder / "a/b/copy.txt");

    EXPECT_EQ(Files::ReadText(m_Folder / "a/b/copy.txt"), "hello");
    EXPECT_THAT(Files::List(m_Folder / "a"), ElementsAre(m_Folder / "a/text"));
    EXPECT_THAT([&] { Files::Read(m_Folder / "absent"); }, ThrowsMessage<FileError>(HasSubstr("absent")));
    EXPECT_THROW(Files::WriteText(m_Folder / "a/b", "onto a folder"), FileError);
    EXPECT_EQ(Files::ListRecursively(m_Folder / "a").size(), 2U) << "a failed write leaves no draft";
}

TEST_F(Storage, AWriteNeverFollowsALinkAtItsDraft) {
    const std::filesystem::path outside = m_Folder.Write("outside", "kept");
    const std::filesystem::path file = m_Folder / "data/file";
    Files::WriteText(file, "old");
    std::filesystem::create_symlink(outside, Files::NextDraftOf(file));

    EXPECT_THAT([&] { Files::WriteText(file, "new"); },
                ThrowsMessage<FileError>(HasSubstr("cannot write " + file.string() + ": something else lies at")));
    EXPECT_EQ(m_Folder.Read("outside"), "kept");
    EXPECT_EQ(m_Folder.Read("data/file"), "old");
    Files::WriteText(file, "new");
    EXPECT_EQ(m_Folder.Read("data/file"), "new");
}

TEST_F(Storage, ADraftWrittenPieceByPieceTakesItsFilesPlaceOnlyOnceCommitted) {
    const std::filesystem::path file = m_Folder / "data/bundle";
    Files::WriteText(file, "old");
    {
        DraftFile abandoned(file);
        abandoned.Append(AsBytes("half"));
        EXPECT_EQ(m_Folder.Read("data/bundle"), "old");
    }
    EXPECT_THAT(Files::List(m_Folder / "data"), ElementsAre(file)) << "an abandoned draft is deleted";

    DraftFile draft(file);
    draft.Append(AsBytes("wrong"));
    draft.Clear();
    draft.Append(AsBytes("ne"));
    draft.Append(AsBytes("w"));
    EXPECT_EQ(draft.Size(), 3);
    EXPECT_EQ(ToText(Files::Read(draft.Path())), "new");
    EXPECT_EQ(m_Folder.Read("data/bundle"), "old");
    draft.Commit();
    EXPECT_EQ(m_Folder.Read("data/bundle"), "new");
    EXPECT_THAT(Files::List(m_Folder / "data"), ElementsAre(file));

    std::filesystem::create_symlink(m_Folder / "outside", Files::NextDraftOf(file));
    EXPECT_THAT([&] { DraftFile refused(file); }, ThrowsMessage<FileError>(HasSubstr("something else lies at")));
}

TEST_F(Storage, InTheDataFolderNoWriteNorDeletionFollowsALinkInAFoldersPlace) {
    const TempFolder outside;
    outside.Write("victim", "kept");
    std::filesystem::create_directories(m_Folder / "data/assets");
    std::filesystem::create_directory_symlink(outside.Path(), m_Folder / "data/assets/art");

    EXPECT_THAT([&] { Files::WriteText(m_Folder / "data/assets/art/deep/file", "new"); },
                ThrowsMessage<FileError>(HasSubstr("cannot write " + (m_Folder / "data/assets/art/deep/file").string() +
                                                   ": something else than a folder lies at " +
                                                   (m_Folder / "data/assets/art").string())));
    EXPECT_THROW(Files::Delete(m_Folder / "data/assets/art/victim"), FileError);
    outside.Write("chat/victim", "kept");
    EXPECT_THROW(Files::DeleteFolder(m_Folder / "data/assets/art/chat"), FileError);
    EXPECT_EQ(outside.Read("victim"), "kept");
    EXPECT_EQ(outside.Read("chat/victim"), "kept");
    // Inside a folder that is deleted, a link goes and what it leads to stays.
    Files::WriteText(m_Folder / "data/tree/a/b/file", "old");
    std::filesystem::create_directory_symlink(outside.Path(), m_Folder / "data/tree/a/link");
    Files::DeleteFolder(m_Folder / "data/tree");
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "data/tree"));
    EXPECT_EQ(outside.Read("chat/victim"), "kept");
    EXPECT_FALSE(std::filesystem::exists(outside.Path() / "deep"));
    // The data folder itself may lie behind a link, as may any folder outside it.
    const std::filesystem::path linkedData = m_Folder / "linked-data";
    std::filesystem::create_directory_symlink(m_Folder / "data", linkedData);
    Roots::Set(m_Folder / "package", linkedData);
    Files::WriteText(linkedData / "assets/file", "new");
    Files::WriteText(outside.Path() / "beside/file", "new");
    EXPECT_EQ(m_Folder.Read("data/assets/file"), "new");
}

TEST_F(Storage, AKilledWriterLeavesTheOldValueOrTheNew) {
    const std::string older(300'000, 'o');
    const std::string newer(200'000, 'n');
    const auto write = [&](bool first) {
        Files::WriteText(m_Folder / "file", first ? older : newer);
        Preferences::SetString("key", first ? older : newer);
    };
    write(true);

    for (int delay = 5; delay < 60; delay += 7) {
        ResetRunState();
        KillWhileWriting(write, std::chrono::milliseconds(delay));
        EXPECT_THAT(m_Folder.Read("file"), AnyOf(older, newer));
        EXPECT_THAT(Preferences::GetString("key"), AnyOf(older, newer));
    }
}

TEST_F(Storage, PreferencesKeepTheirKindsAcrossRuns) {
    const std::string text("12\0'; 名", 9);
    Preferences::SetString("text", text);
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 2);
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    ResetRunState();

    EXPECT_EQ(Preferences::GetString("text"), text);
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetInt("text", 5), 5);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(Storage, DamagedPreferencesAreSetAsideAndStartAfresh) {
    LogCapture log;
    m_Folder.Write("data/preferences.db", std::string(4096, 'x'));
    Preferences::SetInt("level", 3);
    ResetRunState();

    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(log.TakeErrors("preferences.db.damaged"), 1);
}

TEST_F(Storage, AProtectedTextOpensOnlyUnchangedAndWithThisUsersKey) {
    const std::string stored = UserSecret::Protect("hunter2");
    EXPECT_EQ(UserSecret::Unprotect(stored), "hunter2");
    EXPECT_EQ(UserSecret::Unprotect(UserSecret::Protect("")), "");
    EXPECT_EQ(UserSecret::Unprotect("AAAA" + stored.substr(4)), std::nullopt);

    using std::filesystem::perms;
    EXPECT_EQ(status(m_Folder / "data/user.key").permissions(), perms::owner_read | perms::owner_write);
    Files::Delete(m_Folder / "data/user.key");
    EXPECT_EQ(UserSecret::Unprotect(stored), std::nullopt);
}

}  // namespace
