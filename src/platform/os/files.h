#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/error.h"

namespace engine {

/// A file or folder could not be read or written. The message names it and gives the reason.
class FileError : public Error {
    using Error::Error;
};

/// Whole files and folders. Whatever fails throws `FileError`.
namespace Files {

bool Exists(const std::filesystem::path& file);
bool FolderExists(const std::filesystem::path& folder);

Bytes Read(const std::filesystem::path& file);
/// Without the byte-order mark, if there is one.
std::string ReadText(const std::filesystem::path& file);

/// Creates the folders on the way. Whoever reads the file, also after a kill or a power cut, finds the old content or
/// the new, never a mix.
void Write(const std::filesystem::path& file, ByteView content);
void WriteText(const std::filesystem::path& file, std::string_view text);
/// Like `Write`, for a file that only this user may read.
void WritePrivate(const std::filesystem::path& file, ByteView content);
/// Like `Write` but without waiting for the disk, for output that can be made again.
void WriteUnsynced(const std::filesystem::path& file, ByteView content);
/// Replaces `to` as `Write` does.
void Copy(const std::filesystem::path& from, const std::filesystem::path& to);

void CreateFolder(const std::filesystem::path& folder);
/// Deleting what is not there does nothing.
void Delete(const std::filesystem::path& file);
void DeleteFolder(const std::filesystem::path& folder);

/// Full paths in sorted order; empty when there is no such folder.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder);
std::vector<std::filesystem::path> ListRecursively(const std::filesystem::path& folder);
std::vector<std::filesystem::path> ListFolders(const std::filesystem::path& folder);

}  // namespace Files
}  // namespace engine
