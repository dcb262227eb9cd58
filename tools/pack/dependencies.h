#pragma once

#include "pack/content.h"

namespace pack {

/// The direct dependencies of every bundle, by full names.
using Dependencies = std::map<std::string, std::vector<std::string>>;

/// Works them out from what the loaded files referred to. Variants of one bundle all get the same ones, and a
/// dependency on a bundle with variants names the first. Throws `ContentError` on a circle.
Dependencies FindDependencies(const Content& content);

}  // namespace pack
