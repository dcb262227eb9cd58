#include "e2e/hostile/fence/fence.h"

#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Older kernels cannot keep a file from being truncated, and Debian's headers have no name for that right.
constexpr long kLeastLandlockVersion = 3;
constexpr std::uint64_t kTruncate = 1 << 14;
constexpr std::uint64_t kEveryRight = 2 * kTruncate - 1;
constexpr std::uint64_t kReading = LANDLOCK_ACCESS_FS_READ_FILE | LANDLOCK_ACCESS_FS_READ_DIR;
constexpr std::uint64_t kChanging = kEveryRight & ~kReading & ~LANDLOCK_ACCESS_FS_EXECUTE;

bool isUp = false;

bool Allow(int rules, const std::filesystem::path& path, std::uint64_t rights) {
    const landlock_path_beneath_attr rule{rights, open(path.c_str(), O_PATH | O_CLOEXEC)};
    const bool isAdded = syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &rule, 0) == 0;
    close(rule.parent_fd);
    return isAdded;
}

bool ConfineFilesTo(const std::filesystem::path& folder) {
    const long version = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (version < kLeastLandlockVersion) return false;

    const landlock_ruleset_attr handled{kEveryRight & ~kReading};
    const int rules = static_cast<int>(syscall(SYS_landlock_create_ruleset, &handled, sizeof(handled), 0));
    const bool isConfined = Allow(rules, folder, kChanging) && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
                            syscall(SYS_landlock_restrict_self, rules, 0) == 0;
    close(rules);
    return isConfined;
}

void MoveInto(const std::filesystem::path& folder) {
    for (const char* name : {"HOME", "TMPDIR", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) setenv(name, folder.c_str(), 1);
    // A proxy on loopback would be a way out, and so would the user's display.
    setenv("no_proxy", "*", 1);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);

    // Deep enough that a relative path which climbs stays inside.
    const std::filesystem::path working = folder / "a/b/c";
    std::filesystem::create_directories(working);
    std::filesystem::current_path(working);
}

}  // namespace

bool Fence::Raise(const std::filesystem::path& folder) {
    MoveInto(folder);
    isUp = ConfineFilesTo(folder);
    return isUp;
}

bool Fence::IsUp() {
    return isUp;
}
