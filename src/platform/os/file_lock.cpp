#include "platform/os/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <system_error>

#include "platform/os/files.h"

namespace engine {
namespace {

constexpr mode_t kLockFileMode = 0644;

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& file) {
    throw FileError("cannot {0} {1}: {2}", action, file, std::error_code(errno, std::generic_category()).message());
}

/// For writing where it may be created; for reading alone where it already stands in a folder that is read-only.
Descriptor Open(const std::filesystem::path& file) {
    constexpr int kCommonFlags = O_CLOEXEC | O_NOFOLLOW;
    Descriptor opened(open(file.c_str(), O_RDWR | O_CREAT | kCommonFlags, kLockFileMode));
    if (!opened && (errno == EACCES || errno == EROFS))
        opened = Descriptor(open(file.c_str(), O_RDONLY | kCommonFlags));
    if (!opened) Fail("open the lock file", file);
    return opened;
}

}  // namespace

std::optional<FileLock> FileLock::TryTake(const std::filesystem::path& file) {
    Descriptor opened = Open(file);
    // A lock belongs to the open file, not to the process, so a second open in this process is refused too.
    while (flock(opened.Number(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return std::nullopt;
        if (errno != EINTR) Fail("lock", file);
    }
    return FileLock(std::move(opened));
}

}  // namespace engine
