/*
 * Checks an exclusive file lock from within one process and across two. A nested scope shows that
 * the end of the holder frees the lock, and a forked child that is killed shows that this needs no
 * destructor. A lock that someone else holds comes back as an empty optional, whereas a path that
 * cannot be opened throws, so the tests create the lock's folder before they first take it.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/os/file_lock.h"
#include "platform/os/files.h"
#include "support/engine/temp_folder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class FileLocks : public testing::Test {
protected:
    fs::path LockFile() const { return m_Folder / "data/.lock"; }

    /// A child process that takes the lock, says so through a pipe, and then waits to be killed.
    pid_t StartHolder() const {
        int pipeEnds[2];
        EXPECT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        if (child == 0) {
            const std::optional<FileLock> lock = FileLock::TryTake(LockFile());
            const char answer = lock ? 'y' : 'n';
            if (write(pipeEnds[1], &answer, 1) != 1) _exit(1);
            // The lock lives in this block, and a child that returned from here would run the rest
            // of the test as a second copy.
            for (;;) pause();
        }
        // With its own write end closed, the parent reads end of file if the child dies before it
        // answers, instead of blocking for good.
        close(pipeEnds[1]);
        char answer = 0;
        // Blocks until the child has tried for the lock, so the caller's own attempt cannot run
        // ahead of it.
        EXPECT_EQ(read(pipeEnds[0], &answer, 1), 1);
        close(pipeEnds[0]);
        EXPECT_EQ(answer, 'y');
        return child;
    }

    TempFolder m_Folder;
};

TEST_F(FileLocks, AreRefusedToASecondHolderAndFreeAgainWhenTheFirstEnds) {
    Files::CreateFolder(LockFile().parent_path());
    {
        const std::optional<FileLock> first = FileLock::TryTake(LockFile());
        ASSERT_TRUE(first);
        EXPECT_FALSE(FileLock::TryTake(LockFile())) << "a second holder in the same process";
    }
    EXPECT_TRUE(FileLock::TryTake(LockFile())) << "after the first let go";
    EXPECT_TRUE(fs::exists(LockFile())) << "the file stays and means nothing";
}

TEST_F(FileLocks, AreDroppedWithAProcessThatIsKilled) {
    Files::CreateFolder(LockFile().parent_path());
    const pid_t holder = StartHolder();
    EXPECT_FALSE(FileLock::TryTake(LockFile())) << "held by another process";

    kill(holder, SIGKILL);
    // A kill returns before the process is gone; its descriptors are surely closed once it can be
    // waited for.
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(FileLock::TryTake(LockFile()));
}

TEST_F(FileLocks, NameTheFileThatCannotBeOpened) {
    Files::CreateFolder(LockFile().parent_path());
    // The link dangles, so an open that followed it and created files would leave its target
    // behind.
    fs::create_symlink(m_Folder / "elsewhere", LockFile());
    EXPECT_THAT([&] { FileLock::TryTake(LockFile()); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr(LockFile().string())));
    EXPECT_FALSE(fs::exists(m_Folder / "elsewhere")) << "a link is not followed";

    EXPECT_THROW(FileLock::TryTake(m_Folder / "missing/.lock"), FileError);
}

}  // namespace
