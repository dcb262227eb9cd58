#pragma once

#include <filesystem>
#include <string_view>

/// Where a name from a file list or an archive lies below `root`. Such names may have been written on any system, so a
/// backslash separates folders too. Throws `PathError` for one that would lead out of `root` on any of them.
std::filesystem::path ListedPath(const std::filesystem::path& root, std::string_view name);
