#pragma once

#include <filesystem>

namespace engine::Files {

/// Deletes, in the folder and below it, what a process that was killed during a `Write` has left behind.
void DeleteDrafts(const std::filesystem::path& folder);

/// The draft through which the next `Write` of the process will pass, if it is `file`'s.
std::filesystem::path NextDraftOf(const std::filesystem::path& file);

}  // namespace engine::Files
