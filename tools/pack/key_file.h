#pragma once

#include <filesystem>

#include "platform/os/signatures.h"

namespace pack {

/// The key that signs a mirror's file lists, in a PEM file that only its owner can read. It must stay with the game
/// team: whoever holds it can publish code that every client of the package runs.
struct KeyFile {
    /// Where the packer keeps its key when it is given none: in the user's configuration folder.
    static std::filesystem::path DefaultPath();
    /// Makes the key when the file is missing. Throws `FileError`, naming the file, when it holds no key.
    static KeyFile ReadOrMake(const std::filesystem::path& path);
    /// For a file signed after packing, which only the key of the package's clients may sign: throws `FileError`
    /// when the file is missing too.
    static KeyFile Read(const std::filesystem::path& path);

    engine::SigningKey key;
    bool isNew;
};

}  // namespace pack
