#pragma once

#include <functional>
#include <optional>

#include "platform/os/zip_archive.h"

/// Zip archives as the launch and its tools use them. A missing file or a damaged archive throws.
class ZipHelper {
public:
    using Path = std::filesystem::path;

    /// The entry of that file name in the package's "serverjson.zip"; folders in `name` do not count. None, after
    /// logging, when the archive cannot be read.
    static std::optional<engine::Bytes> UnZipToBytesFromLocalServerJsonZipFile(const std::string& name);
    /// The first entry of that file name, in any folder, that reads whole and is not empty.
    static std::optional<engine::Bytes> UnZipToBuffer(const engine::ZipReader& archive,
                                                      std::string_view targetFileName);
    static std::optional<engine::Bytes> UnZipToBufferFromFile(const Path& zipedFile, std::string_view targetFileName);

    /// Into the current folder when `strDirectory` is empty. Nothing is written if an entry would lead out of it.
    static void UnZip(const engine::ZipReader& archive, const Path& strDirectory, bool overWrite);
    static void UnZip(const Path& zipedFile, const Path& strDirectory, bool overWrite);

    static void ZipFile(const Path& file, const Path& zipedFile, int iLevel = engine::kDefaultZipLevel);
    /// Masks the files with `iEncodeValue`. The callback gets the number of files packed so far.
    static void ZipFiles(const std::vector<Path>& filenames, const Path& zipedFile,
                         const std::function<void(int)>& kCallback, int iEncodeValue, int iLevel);
    /// The whole tree. Folders are separated by backslashes in the entries' names.
    static void ZipFileDirectory(const Path& folder, const Path& zipedFile);

    static std::string GetMD5HashFromFile(engine::ByteView bytes);
    /// DES to and from Base64, with a key and an IV in Base64.
    static std::string EncryptString(std::string_view text, std::string_view key, std::string_view iv);
    static std::string DecryptString(std::string_view text, std::string_view key, std::string_view iv);
};
