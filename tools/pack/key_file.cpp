#include "pack/key_file.h"

#include <cstdlib>

#include "platform/os/crypto.h"
#include "platform/os/files.h"

using namespace engine;

namespace pack {

std::filesystem::path KeyFile::DefaultPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path folder =
        config && *config ? config : std::filesystem::path(home ? home : ".") / ".config";
    return folder / "orvo-pack" / "signing-key.pem";
}

KeyFile KeyFile::ReadOrMake(const std::filesystem::path& path) {
    if (!Files::Exists(path)) {
        const SigningKey key = SigningKey::Generate();
        Files::WritePrivate(path, AsBytes(key.ToPem()));
        return {key, true};
    }
    return Read(path);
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
