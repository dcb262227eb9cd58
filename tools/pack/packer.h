#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/signatures.h"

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
    /// Without a settings file, the package has nowhere to carry the key, and its clients trust unsigned lists.
    bool carriesKey;
    /// What may be meant, and may not: a line each, named by file and line.
    std::vector<std::string> warnings;
};

/// A whole game must hold what the client needs to start; a piece of one, as tests pack, need not.
enum class Completeness { Piece, Game };

/// Checks the content and writes `output`/package and `output`/mirror; docs/content.md has the rules. The mirror's
/// configuration and file lists are signed with `key`, whose public half the package carries. It needs a running
/// engine. Faults are thrown together as one `ContentError`, a line each, and the output then stays as it was. A
/// fault that only follows from another is left out.
Summary Pack(const ContentFolders& content, const std::filesystem::path& output, const engine::SigningKey& key,
             const ProgressListener& onProgress = nullptr, Completeness completeness = Completeness::Piece);

}  // namespace pack
