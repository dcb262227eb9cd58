#pragma once

#include <filesystem>
#include <string_view>

#include "platform/base/error.h"

namespace engine {

/// A name from outside would have led out of its folder.
class PathError : public Error {
    using Error::Error;
};

/// Joins a relative name that came from a server, a script or a file to `root`. Throws `PathError` unless the result
/// lies strictly inside `root`.
std::filesystem::path PathInside(const std::filesystem::path& root, std::string_view name);

/// Whether `path` is `root` or lies below it, going by their names alone.
bool IsPathInside(const std::filesystem::path& root, const std::filesystem::path& path);

}  // namespace engine
