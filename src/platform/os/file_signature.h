#pragma once

#include <string>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/os/signatures.h"

namespace engine {

/// What a detached signature vouches for: a file of a server's folder tree, by the group folder that it lies in, its
/// path inside that folder, and the release that it belongs to. The signed message binds these names to the file's
/// exact bytes, so a signature vouches neither for other bytes nor for the same bytes in another place or release.
struct FileNames {
    /// The first folder of the file's path; empty for a file at the root.
    std::string group;
    /// The rest of the path.
    std::string file;
    /// Empty for a file that belongs to no one release.
    std::string release;

    /// The group and file of a path from the root, such as "main/server_list.json" or "package.json".
    static FileNames OfPath(std::string_view path, std::string_view release = {});

    bool operator==(const FileNames&) const = default;
};

/// Whether the text is a release as a signed file list names one: parts of decimal digits alone between dots, such
/// as "1.2.0". Signs, spaces and empty parts make no release.
bool IsRelease(std::string_view text);

/// A signature file, which lies beside the file that it vouches for under the file's name and `kSuffix`. Its text is a
/// small JSON object of the names and the Base64 of the Ed25519 signature.
struct FileSignature {
    static constexpr std::string_view kSuffix = ".sig";

    static FileSignature Sign(ByteView bytes, FileNames names, const SigningKey& key);
    /// Throws `FormatError` on a text that is not such an object; a bare signature, which names nothing, gets an
    /// error of its own.
    static FileSignature Parse(std::string_view text);
    std::string ToText() const;

    /// Whether the team's key signed exactly these bytes under these names. Throws `CryptoError` on a public key of
    /// the wrong size.
    bool Verifies(ByteView bytes, ByteView publicKey) const;

    FileNames names;
    Bytes signature;
};

}  // namespace engine
