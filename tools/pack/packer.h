#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace pack {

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

/// Checks a content folder and writes `output`/package and `output`/mirror; docs/content.md has the rules. It needs a
/// running engine. Faults are thrown together as one `ContentError`, a line each, and the output then stays as it was.
Summary Pack(const std::filesystem::path& content, const std::filesystem::path& output,
             const ProgressListener& onProgress = nullptr);

}  // namespace pack
