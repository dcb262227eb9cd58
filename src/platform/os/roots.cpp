/*
 * Keeps one pair of package and data folders for the whole process. The pair starts with the
 * defaults when first asked for, and Set replaces both at once after checking them.
 */
#include "platform/os/roots.h"

#include <cstdlib>

#include "platform/os/safe_path.h"

namespace engine::Roots {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDataFolderName = "orvo";
constexpr std::string_view kProductFolderName = "yulprj";

fs::path Normalized(const fs::path& folder) {
    const fs::path normal = fs::absolute(folder).lexically_normal();
    // A path with a slash at its end has no file name, so "/srv/data/" becomes "/srv/data".
    return normal.has_filename() ? normal : normal.parent_path();
}

fs::path UserDataFolder() {
    // A variable that is set but empty counts as not set.
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder) return folder;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share";
    return fs::temp_directory_path();
}

struct Folders {
    Folders(const fs::path& package, const fs::path& data)
        : package(Normalized(package.empty() ? Program() / "../package" : package)),
          data(Normalized(data.empty() ? UserDataFolder() / kDataFolderName : data)) {}

    fs::path package;
    fs::path data;
};

Folders& Current() {
    static Folders folders({}, {});
    return folders;
}

}  // namespace

const fs::path& Package() {
    return Current().package;
}

const fs::path& Data() {
    return Current().data;
}

fs::path Product() {
    return Data() / kProductFolderName;
}

void Set(const fs::path& package, const fs::path& data) {
    const Folders folders(package, data);
    // Both paths are normalized by now. Equal folders are refused too, since a folder counts as
    // inside itself. Throwing here leaves the current pair as it was.
    if (IsPathInside(folders.package, folders.data) || IsPathInside(folders.data, folders.package)) {
        throw PathError("the package folder {0} and the data folder {1} must lie apart", folders.package, folders.data);
    }
    Current() = folders;
}

fs::path Program() {
    // The link names the running binary, so the result does not depend on the working directory.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace engine::Roots
