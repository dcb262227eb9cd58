#pragma once

#include "pack/content.h"

namespace pack {

/// Throws a `ContentError` when the content lacks a file that the client needs to start: the launcher scene among
/// the packaged resources, or scripts/Main.lua. Without them the client would fail only once it runs.
void CheckStartingFiles(Content& content, const ContentFolders& folders);

}  // namespace pack
