#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/bytes.h"

/// The check that comes before any entry of a server's file list is trusted. A package that carries the public key of
/// its game team trusts a list only when the detached signature beside it verifies; the bundles, and with them the
/// scripts and patches, are then vouched for by the digests in that list.
namespace FileListSignature {

/// Beside "FileList.json", on the mirror and in the download folder: Base64 of the Ed25519 signature of its exact
/// bytes.
inline constexpr const char* kFileName = "FileList.json.sig";

/// Whether the list may be trusted. Without a key every list may, and the first such call logs that the updates are
/// not signed. With one, a missing or wrong signature is logged, naming `source`, and refused.
bool Check(engine::ByteView list, engine::ByteView signature, const std::optional<std::string>& publicKey,
           std::string_view source);
/// The same under the key of the package's settings.
bool CheckWithPackageKey(engine::ByteView list, engine::ByteView signature, std::string_view source);
/// The package carries a key, so lists must come with their signatures.
bool IsRequired();

}  // namespace FileListSignature
