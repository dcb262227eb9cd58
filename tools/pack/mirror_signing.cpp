/*
 * Works out the release that a mirror is signed for and signs the mirror's files. `AddSignature`
 * does the signing on files in memory; `SignFileIn` reads one file from disk, passes it through
 * there and writes the signature. `SignMirrorFile` comes before that for a file named by the user,
 * since a signature names the path from the mirror's root, which must first be found.
 */
#include "pack/mirror_signing.h"

#include <algorithm>

#include "platform/base/json.h"
#include "platform/os/file_signature.h"
#include "platform/os/files.h"

using namespace engine;
namespace fs = std::filesystem;

namespace pack {
namespace {

constexpr const char* kVersionTable = "tables/client/client.json";
constexpr const char* kVersionColumn = "version";
/// Every mirror has it at its root, and no group folder has one.
constexpr const char* kRootFile = "package.json";
constexpr const char* kFileList = "FileList.json";

/// The version column of the table's first data row.
std::string ReadVersion(const Json& rows) {
    // The first row holds the titles and the second the data: [["id", "version"], [1, "1.2.0"]]
    // gives "1.2.0". Any other shape gives an empty text, which `ReadRelease` passes on as no
    // release.
    if (!rows.is_array() || rows.size() < 2 || !rows[0].is_array() || !rows[1].is_array()) return "";
    const auto column = std::find(rows[0].begin(), rows[0].end(), kVersionColumn) - rows[0].begin();
    // A title that is not found leaves `column` at the length of the first row, and the data row
    // may be shorter than the titles, so both are checked before indexing.
    if (column >= std::ssize(rows[0]) || column >= std::ssize(rows[1])) return "";
    const Json& version = rows[1][column];
    return version.is_string() ? version.get<std::string>() : "";
}

fs::path FindMirrorRoot(const fs::path& file) {
    for (fs::path folder = file.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if (Files::Exists(folder / kRootFile)) return folder;
        // The file system's root is its own parent, so without this the climb would never end.
        if (folder == folder.root_path()) break;
    }
    throw FileError("{0} lies in no mirror: no folder above it holds {1}", file, kRootFile);
}

}  // namespace

std::string ReadRelease(const ContentFolders& content) {
    const auto hasTable = [](const fs::path& folder) { return Files::Exists(folder / kVersionTable); };
    // Searched from the last folder back. The topmost table counts alone: if it names no version,
    // those below it are not asked.
    const auto folder = std::find_if(content.rbegin(), content.rend(), hasTable);
    if (folder == content.rend()) return "";
    const std::string table = *folder / kVersionTable;
    const std::string release = ReadVersion(ParseJson(Files::ReadText(table), table));
    // The signed file lists name it, and a client takes no list whose release is not one.
    if (!release.empty() && !IsRelease(release)) {
        throw ContentError(
            "{0}: the \"{1}\" of its first row, \"{2}\", is no release: a release is digits between dots, "
            "such as 1.2.0",
            table, kVersionColumn, release);
    }
    return release;
}

// `mirror` must already hold `path`. A signature that is already there is replaced.
void AddSignature(FileSet& mirror, const std::string& path, std::string_view release, const SigningKey& key) {
    const FileSignature signature = FileSignature::Sign(mirror.at(path), FileNames::OfPath(path, release), key);
    mirror[path + std::string(FileSignature::kSuffix)] = ToBytes(signature.ToText());
}

fs::path SignMirrorFile(const fs::path& file, const SigningKey& key) {
    // Goes by the file name alone, in whatever folder the file lies.
    if (file.filename() == kFileList) {
        throw FileError(
            "{0} is a file list, whose signature names the release that it was packed for: pack the "
            "release again to sign it",
            file);
    }
    // An absolute path gives a bare "notice.json" folders to climb through, and normalizing keeps
    // ".." out of the signed path: with the root /m, "/m/a/../notice.json" is signed as
    // "notice.json".
    const fs::path absolute = fs::absolute(file).lexically_normal();
    const fs::path root = FindMirrorRoot(absolute);
    return SignFileIn(root, absolute.lexically_relative(root).generic_string(), "", key);
}

fs::path SignFileIn(const fs::path& mirror, const std::string& path, std::string_view release, const SigningKey& key) {
    const std::string signaturePath = path + std::string(FileSignature::kSuffix);
    FileSet one = {{path, Files::Read(mirror / path)}};
    AddSignature(one, path, release, key);
    Files::WriteUnsynced(mirror / signaturePath, one.at(signaturePath));
    return mirror / signaturePath;
}

}  // namespace pack
