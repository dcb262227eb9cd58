#pragma once

#include "pack/content.h"
#include "pack/package_settings.h"

namespace pack {

struct PackedContent {
    PackedBundle packaged;
    PackedBundle manifest;
    std::vector<PackedBundle> bundles;
};

/// The installed package: `files` and the packed content, protected as the settings ask.
FileSet LayOutPackage(FileSet files, const PackedContent& packed, const PackageSettings& settings);
/// The file server's files: the configuration `files`, and the bundles with their list in the folder of each server
/// group, each file of the configuration and each list signed beside it. The lists name `release`.
FileSet LayOutMirror(FileSet files, const PackedContent& packed, const engine::SigningKey& key,
                     std::string_view release);

/// Throws unless the folder is empty, missing or the packer's own, since `ReplaceFolder` deletes what it holds.
void CheckReplaceable(const std::filesystem::path& folder);
/// Makes the folder hold exactly these files.
void ReplaceFolder(const std::filesystem::path& folder, const FileSet& files);

}  // namespace pack
