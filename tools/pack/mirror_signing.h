#pragma once

#include <filesystem>
#include <string>

#include "pack/content.h"
#include "platform/os/signatures.h"

namespace pack {

/// The release that the content's version table names, which the mirror's file lists are signed for; empty when the
/// table names none, and the clients then refuse the lists, as they refuse to start from such a package. Throws
/// `ContentError`, naming the table, on a version that is no release (`IsRelease`), such as "1.2 " or "1.2.x".
std::string ReadRelease(const ContentFolders& content);

/// Signs the file of `mirror` at `path` from its root, naming its place and `release`, into a signature file beside it.
void AddSignature(FileSet& mirror, const std::string& path, std::string_view release, const engine::SigningKey& key);

/// Signs the file at `path` from the root of the mirror folder `mirror`, and gives the signature file.
std::filesystem::path SignFileIn(const std::filesystem::path& mirror, const std::string& path, std::string_view release,
                                 const engine::SigningKey& key);

/// Signs a file of a packed mirror on disk, as the packer signs the configuration, and gives the signature file. The
/// mirror's root is the nearest folder above the file that holds "package.json". Throws `FileError` for a file that
/// lies in no mirror, and for a file list, whose signature names the release that it was packed for.
std::filesystem::path SignMirrorFile(const std::filesystem::path& file, const engine::SigningKey& key);

}  // namespace pack
