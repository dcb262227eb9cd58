/*
 * Reads, replaces, lists and deletes files, and turns failures into `FileError`. The writing
 * functions all end in `Replace`, which fills a `DraftFile` and commits it; the draft in turn
 * comes back here through `OpenFolderToWrite` to open its folder. Writes and deletions share
 * `OpenFolderOf`, which walks below the data folder from descriptor to descriptor, one part at a
 * time. Reading and listing go by plain paths.
 */
#include "platform/os/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include "platform/base/scope_exit.h"
#include "platform/base/strings.h"
#include "platform/os/descriptor.h"
#include "platform/os/draft_file.h"
#include "platform/os/draft_files.h"
#include "platform/os/roots.h"
#include "platform/os/safe_path.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kSharedMode = 0666;
constexpr mode_t kPrivateMode = 0600;
constexpr mode_t kFolderMode = 0777;
constexpr size_t kReadStep = 4096;

using Durability = DraftFile::Durability;

// The default reason is evaluated at each call, so `errno` must still be that of the failed call;
// callers using `std::filesystem` pass their own code.
[[noreturn]] void Fail(std::string_view action, const fs::path& path,
                       std::error_code reason = {errno, std::generic_category()}) {
    throw FileError("cannot {0} {1}: {2}", action, path, reason.message());
}

Descriptor OpenFolder(int parent, const fs::path& name, int flags) {
    return Descriptor(openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | flags));
}

enum class Missing { Made, Allowed };

/// The folder that holds `file`, or none when it is missing and may be. Below the data folder no link is followed on
/// the way, so that a link that someone else has put in a folder's place turns no write or deletion elsewhere.
std::optional<Descriptor> OpenFolderOf(const fs::path& file, Missing missing) {
    // Normalised first, so that `data/a/../../x` is judged as `x` and not as something below
    // `data`.
    const fs::path folder = file.has_parent_path() ? file.parent_path().lexically_normal() : ".";
    const fs::path& data = Roots::Data();
    const std::string_view action = missing == Missing::Made ? "write" : "delete";
    const bool isInData = IsPathInside(data, folder);
    // Only the data folder itself is made by path; the folders below it are made in the walk,
    // where links are refused.
    if (missing == Missing::Made) CreateFolder(isInData ? data : folder);
    Descriptor current = OpenFolder(AT_FDCWD, isInData ? data : folder, 0);
    if (!current && errno == ENOENT && missing == Missing::Allowed) return std::nullopt;
    if (!current) Fail(action, file);
    if (!isInData) return current;

    fs::path reached = data;
    for (const fs::path& part : folder.lexically_relative(data)) {
        // A file right in the data folder gives the relative path `.`, which needs no step.
        if (part.empty() || part == ".") continue;
        reached /= part;
        // An existing name is no failure yet: the open after it tells a folder from a link or a
        // file.
        if (missing == Missing::Made && mkdirat(current.Number(), part.c_str(), kFolderMode) != 0 && errno != EEXIST)
            Fail("create", reached);
        Descriptor next = OpenFolder(current.Number(), part, O_NOFOLLOW);
        if (!next && (errno == ELOOP || errno == ENOTDIR))
            throw FileError("cannot {0} {1}: something else than a folder lies at {2}", action, file, reached);
        if (!next && errno == ENOENT && missing == Missing::Allowed) return std::nullopt;
        if (!next) Fail(action, file);
        current = std::move(next);
    }
    return current;
}

/// Deletes `name` in the folder `parent`, and all that it holds. A link is deleted, never what it leads to.
void DeleteAt(int parent, const fs::path& name, const fs::path& path) {
    // The open decides what the name is: a file or a link fails with `ENOTDIR` or `ELOOP` and is
    // unlinked, while a folder gives the descriptor through which its entries are deleted.
    Descriptor folder = OpenFolder(parent, name, O_NOFOLLOW);
    if (!folder && (errno == ELOOP || errno == ENOTDIR)) {
        if (unlinkat(parent, name.c_str(), 0) != 0 && errno != ENOENT) Fail("delete", path);
        return;
    }
    if (!folder && errno == ENOENT) return;
    if (!folder) Fail("delete", path);

    // `closedir` closes the descriptor it was given; the duplicate leaves `folder` open for the
    // deletions below.
    DIR* entries = fdopendir(dup(folder.Number()));
    if (!entries) Fail("delete", path);
    const ScopeExit closeEntries([entries] { closedir(entries); });
    // Collected before anything is deleted, because deleting during `readdir` may change what it
    // still returns.
    std::vector<std::string> names;
    while (const dirent* entry = readdir(entries)) {
        const std::string_view child = entry->d_name;
        if (child != "." && child != "..") names.emplace_back(child);
    }
    for (const std::string& child : names) DeleteAt(folder.Number(), child, path / child);
    if (unlinkat(parent, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) Fail("delete", path);
}

void Replace(const fs::path& file, ByteView content, mode_t mode, Durability durability) {
    DraftFile draft(file, mode);
    draft.Append(content);
    draft.Commit(durability);
}

template <class Iterator>
std::vector<fs::path> ListEntries(const fs::path& folder, fs::file_type type) {
    std::vector<fs::path> paths;
    if (!FolderExists(folder)) return paths;
    std::error_code error;
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
        std::error_code brokenLink;
        // `status` follows a link, so a link to a file is listed like a file. A broken link
        // matches neither type asked for, and its error has a variable of its own so as not to end
        // the loop.
        if (entry->status(brokenLink).type() == type) paths.push_back(entry->path());
    }
    if (error) Fail("list", folder, error);
    std::ranges::sort(paths);
    return paths;
}

}  // namespace

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

bool FolderExists(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder, error);
}

Bytes Read(const fs::path& file) {
    // `O_NONBLOCK` keeps the open from waiting for a writer when the name is a pipe; the type
    // check then refuses it.
    const Descriptor input(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!input || fstat(input.Number(), &status) != 0) Fail("read", file);
    if (!S_ISREG(status.st_mode)) throw FileError("cannot read {0}: it is not a file", file);

    // The size is only a hint: the system's own files report none.
    Bytes content(status.st_size + 1);
    size_t size = 0;
    while (true) {
        // The spare byte lets a file of 100 bytes end without growth: 100 are read into 101, and
        // the next read returns 0. A reported size of 0 starts with 1 byte and grows by 4096.
        if (size == content.size()) content.resize(size + kReadStep);
        const ssize_t count = read(input.Number(), content.data() + size, content.size() - size);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) Fail("read", file);
        if (count > 0) size += count;
    }
    content.resize(size);
    return content;
}

std::string ReadText(const fs::path& file) {
    return std::string(WithoutByteOrderMark(AsText(Read(file))));
}

void Write(const fs::path& file, ByteView content) {
    Replace(file, content, kSharedMode, Durability::Synced);
}

void WriteText(const fs::path& file, std::string_view text) {
    Write(file, AsBytes(text));
}

void WritePrivate(const fs::path& file, ByteView content) {
    // The draft is created with this mode, so the content at no moment lies under a wider one, and
    // the rename brings the mode along whatever an older file had.
    Replace(file, content, kPrivateMode, Durability::Synced);
}

void WriteUnsynced(const fs::path& file, ByteView content) {
    Replace(file, content, kSharedMode, Durability::Unsynced);
}

void Copy(const fs::path& from, const fs::path& to) {
    // The source is read whole before the target is touched, so an unreadable one leaves `to` as
    // it was. The mode of `from` is not carried over.
    Write(to, Read(from));
}

void CreateFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("create", folder, error);
}

void Delete(const fs::path& file) {
    const std::optional<Descriptor> folder = OpenFolderOf(file, Missing::Allowed);
    if (!folder) return;
    // A missing file counts as deleted. A folder at that name is an error, since `unlinkat`
    // without a flag removes none.
    if (unlinkat(folder->Number(), file.filename().c_str(), 0) != 0 && errno != ENOENT) Fail("delete", file);
}

Descriptor OpenFolderToWrite(const fs::path& file) {
    // Only `Missing::Allowed` can give an empty result, so there is a descriptor to take here.
    return std::move(*OpenFolderOf(file, Missing::Made));
}

void DeleteFolder(const fs::path& folder) {
    const fs::path normal = folder.lexically_normal();
    // A trailing slash leaves an empty file name: `a/b/` becomes `a/b`, so that `b` is deleted in
    // `a`.
    const fs::path named = normal.has_filename() ? normal : normal.parent_path();
    const std::optional<Descriptor> parent = OpenFolderOf(named, Missing::Allowed);
    if (parent) DeleteAt(parent->Number(), named.filename(), named);
}

std::vector<fs::path> List(const fs::path& folder) {
    return ListEntries<fs::directory_iterator>(folder, fs::file_type::regular);
}

std::vector<fs::path> ListRecursively(const fs::path& folder) {
    return ListEntries<fs::recursive_directory_iterator>(folder, fs::file_type::regular);
}

std::vector<fs::path> ListFolders(const fs::path& folder) {
    return ListEntries<fs::directory_iterator>(folder, fs::file_type::directory);
}

}  // namespace engine::Files
