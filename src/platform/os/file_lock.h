#pragma once

#include <filesystem>
#include <optional>

#include "platform/os/descriptor.h"

namespace engine {

/// An advisory lock on a file, held for as long as the object lives. The kernel drops it with the process however
/// that ends, so a kill leaves none behind; the file itself stays and means nothing. A second holder is refused, in
/// another process or in this one.
class FileLock {
public:
    /// None when another holds the lock. Creates the file when it is missing; throws `FileError` when it can be
    /// neither created nor opened, or when it is a link.
    static std::optional<FileLock> TryTake(const std::filesystem::path& file);

private:
    explicit FileLock(Descriptor file) : m_File(std::move(file)) {}

    Descriptor m_File;
};

}  // namespace engine
