#pragma once

#include <filesystem>

#include "platform/os/descriptor.h"

namespace engine::Files {

/// Deletes, in the folder and below it, what a process that was killed during a `Write` has left behind.
void DeleteDrafts(const std::filesystem::path& folder);

/// The draft through which the next `Write` of the process will pass, if it is `file`'s.
std::filesystem::path NextDraftOf(const std::filesystem::path& file);

/// The folder that holds `file`, made where it is missing, as a write opens it: below the data folder no link is
/// followed on the way, so that a link that someone else has put in a folder's place turns no write elsewhere.
Descriptor OpenFolderToWrite(const std::filesystem::path& file);

}  // namespace engine::Files
