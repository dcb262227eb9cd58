#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace pack {

/// Folders that together make up the content. Where two have the same file, the later one's counts.
using ContentFolders = std::vector<std::filesystem::path>;

struct Progress {
    std::string_view step;
    size_t done;
    size_t total;
    std::string_view item;
};

using ProgressListener = std::function<void(const Progress&)>;

struct Summary {
    size_t files;
    size_t bundles;
};

/// Checks the content and writes `output`/package and `output`/mirror; docs/content.md has the rules. It needs a
/// running engine. Faults are thrown together as one `ContentError`, a line each, and the output then stays as it was.
Summary Pack(const ContentFolders& content, const std::filesystem::path& output,
             const ProgressListener& onProgress = nullptr);

}  // namespace pack
