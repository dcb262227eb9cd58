#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pack/packer.h"

namespace pack {

/// The files below one of the content's top folders, by their path below it, each with the content folders that have
/// it, in their order.
using Listing = std::map<std::string, std::vector<std::filesystem::path>>;

/// Lists the files below `top` in every content folder, less hidden ones. Throws `ContentError` with each fault that
/// `FindWalkFaults` finds there.
Listing ListLayers(const ContentFolders& content, std::string_view top);

/// What would make the listing of these top folders other than what is packed and what the client finds, a line
/// each, named by its file or folder:
/// - a link, to a file or a folder, is followed only where it leads inside the content folders, as nothing from
///   elsewhere on the machine may be packed, and never back into a folder that holds it;
/// - names of one folder, across the content folders, that differ only in case, as a game must pack and run the same
///   on a file system that ignores case, where they would be one;
/// - a name that is not UTF-8, which bundles cannot hold, and what is neither a file nor a folder.
std::vector<std::string> FindWalkFaults(const ContentFolders& content, std::span<const char* const> tops);

}  // namespace pack
