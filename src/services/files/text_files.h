#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// What the file cache and the chat files share.
namespace TextFiles {

/// A folder inside `root`, or for an empty name `root` itself. Throws for a name that leaves it.
std::filesystem::path FolderIn(const std::filesystem::path& root, std::string_view name);

/// Creates the file, empty, with its folders, unless it exists; returns its path.
std::string Ensure(const std::filesystem::path& file);

std::string ReadWithoutLineBreaks(const std::filesystem::path& file);

/// None when there is no such folder.
std::optional<std::vector<std::string>> ChildFolderNames(const std::filesystem::path& folder);

}  // namespace TextFiles
