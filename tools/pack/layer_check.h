#pragma once

#include <string>
#include <vector>

#include "pack/packer.h"

namespace pack {

/// A warning, named `source:line:` by the line of its titles, for each column that a table laid over another lacks:
/// the client takes the upper table alone, so a script that reads the column gets nothing. A column may go on
/// purpose, so it is no fault.
std::vector<std::string> FindLostColumns(const ContentFolders& content);

}  // namespace pack
