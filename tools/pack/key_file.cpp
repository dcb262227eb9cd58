/*
 * Finds, makes and reads the signing key. `ReadOrMake` hands an existing file to `Read`; otherwise
 * it generates a key and returns it only once it is written, so a key that could not be kept signs
 * nothing.
 */
#include "pack/key_file.h"

#include <cstdlib>

#include "platform/os/crypto.h"
#include "platform/os/files.h"

using namespace engine;

namespace pack {

std::filesystem::path KeyFile::DefaultPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_CONFIG_HOME counts as unset. With no HOME either, the folder is ".config" under
    // the working folder.
    const std::filesystem::path folder =
        config && *config ? config : std::filesystem::path(home ? home : ".") / ".config";
    return folder / "orvo-pack" / "signing-key.pem";
}

KeyFile KeyFile::ReadOrMake(const std::filesystem::path& path) {
    if (Files::Exists(path)) return Read(path);
    const SigningKey key = SigningKey::Generate();
    try {
        Files::WritePrivate(path, AsBytes(key.ToPem()));
    } catch (const FileError& error) {
        // The default path follows the environment, so only there does the message offer
        // XDG_CONFIG_HOME as well.
        if (path != DefaultPath()) throw FileError("{0}; name with --key FILE a file that can be made", error.what());
        throw FileError(
            "{0}; name the key's file with --key FILE, or a configuration folder that can be written with "
            "XDG_CONFIG_HOME",
            error.what());
    }
    return {key, true};
}

KeyFile KeyFile::Read(const std::filesystem::path& path) {
    if (!Files::Exists(path))
        throw FileError("{0}: no such key: give --key the file that the mirror was packed with", path);
    try {
        return {SigningKey::FromPem(Files::ReadText(path)), false};
    } catch (const CryptoError& error) {
        throw FileError("{0}: {1}", path, error.what());
    }
}

}  // namespace pack
