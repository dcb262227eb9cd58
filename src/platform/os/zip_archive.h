#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/error.h"

struct zip;

namespace engine {

/// An archive is missing or damaged.
class ZipError : public Error {
    using Error::Error;
};

/// Reads the entries of a zip archive. Whatever fails throws `ZipError`, and so does opening an archive with an entry
/// that inflates past `LargestEntry`, since a small archive can hold gigabytes.
class ZipReader {
public:
    static constexpr std::uint64_t kDefaultLargestEntry = std::uint64_t{256} << 20;

    explicit ZipReader(const std::filesystem::path& file);
    explicit ZipReader(Bytes archive);

    /// In bytes, for every archive opened from now until the engine shuts down.
    static void SetLargestEntry(std::uint64_t bytes);
    static std::uint64_t LargestEntry();

    size_t EntryCount() const;
    /// As stored. Pass it through `PathInside` before making a path of it.
    std::string EntryName(size_t index) const;
    std::optional<size_t> Find(const std::string& name) const;

    /// Checks the entry's length and checksum.
    Bytes Read(size_t index) const;
    Bytes Read(const std::string& name) const;

private:
    void CheckEntrySizes() const;

    struct Discard {
        void operator()(zip* archive) const;
    };

    Bytes m_Memory;
    std::unique_ptr<zip, Discard> m_Archive;
};

struct ZipEntry {
    std::string name;
    Bytes content;
    /// Without a date, equal entries give equal archives.
    std::optional<DateTime> date;
};

inline constexpr int kDefaultZipLevel = 6;

/// An archive of the entries in the order given. `level` runs from 0 (stored) to 9 (smallest).
Bytes WriteZip(const std::vector<ZipEntry>& entries, int level = kDefaultZipLevel);

}  // namespace engine
