#pragma once

#include "launch/update/asset_bundle_md5.h"

/// The list of the bundles inside the package, plain or encrypted. What is missing or damaged reads as empty.
namespace PackageFileList {

/// The package's platform folder, ending in "/".
std::string Folder();

FileList Read();
/// The text of the list's digest file, which tells one package from another.
std::string ReadDigest();

}  // namespace PackageFileList
