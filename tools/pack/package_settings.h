#pragma once

#include <string>

#include "pack/packer.h"
#include "pack/source_bundle.h"
#include "platform/os/signatures.h"

namespace pack {

/// What the packer takes from the client's own settings, so that the two cannot disagree.
struct PackageSettings {
    /// Without the settings file, the package holds every bundle as it is.
    static PackageSettings Read(const ContentFolders& content);

    bool EncryptsFiles() const { return !fileKey.empty() && !fileIV.empty(); }
    /// Triple-DES under the file key, as Base64.
    std::string Encrypt(std::string_view text) const;

    std::string source;  // the settings file, for messages
    bool includesBundles = true;
    int maskKey = 0;
    std::string nameKey;
    std::string fileKey;
    std::string fileIV;

    /// Where files are encrypted, the names that they are stored under.
    std::string fileListName;
    std::string fileListDigestName;
    std::string nameMapName;
    std::string extraName;
    std::string customConfigName;
    std::string serverArchiveName;
};

/// Writes the public half of the key that signs the mirror's file lists into the settings that the package carries,
/// so that its clients trust no other list. False when the content has no settings file to carry it.
bool AddFileListKey(SourceBundle& packaged, const ContentFolders& content, const engine::SigningKey& key);

}  // namespace pack
