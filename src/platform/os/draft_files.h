#pragma once

#include <filesystem>

namespace engine::Files {

/// Deletes, in the folder and below it, what a process that was killed during a `Write` has left behind.
void DeleteDrafts(const std::filesystem::path& folder);

}  // namespace engine::Files
