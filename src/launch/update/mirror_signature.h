#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "launch/download/deadline.h"
#include "platform/base/bytes.h"
#include "platform/os/file_signature.h"
#include "platform/scene/common.h"

/// The check that comes before anything from the mirror is believed. A package that carries the public key of its
/// game team trusts a configuration file or a file list only when the signature beside it verifies and names the
/// place that it was fetched for; a list must also name a release no older than the installed one. The bundles, and
/// with them the scripts and patches, are then vouched for by the digests in that list.
namespace MirrorSignature {

/// Beside the file, on the mirror and in the download folder.
inline constexpr std::string_view kSuffix = engine::FileSignature::kSuffix;
/// A file list's place in its group's folder, whatever address the server list gives the patches.
inline constexpr std::string_view kFileListPath = "assets/Android/FileList.json";

/// What the signature must name.
struct Expected {
    /// None takes any group: the stored list, at a start that has not chosen one yet.
    std::optional<std::string> group;
    std::string file;
    /// For a file list: the installed release, which the list's may not be older than. None takes any release.
    std::optional<std::string> oldestRelease;
    bool needsRelease = false;

    /// A file of the mirror, by its path from the root ("main/notice.json").
    static Expected ConfigurationFile(std::string_view path);
    /// The file list of a group, for a client that has `installed`; none for a stored list.
    static Expected FileList(std::optional<std::string> group, std::optional<std::string> installed);
};

/// Whether the bytes may be believed. Without a key every file may, and the first such call logs that the updates are
/// not signed. With one, a signature that is missing, does not verify or names another place or an older release is
/// logged, naming `source`, and refused.
bool Check(engine::ByteView bytes, engine::ByteView signature, const std::optional<std::string>& publicKey,
           const Expected& expected, std::string_view source);
/// The same under the key of the package's settings.
bool CheckWithPackageKey(engine::ByteView bytes, engine::ByteView signature, const Expected& expected,
                         std::string_view source);
/// The package carries a key, so what comes from the mirror must come with its signatures.
bool IsRequired();

/// Leaves `signature` empty, after logging, when it cannot be fetched within its own time or before `deadline`: a
/// mirror without signatures looks the same as one that lost them.
Routine Fetch(std::string address, Bytes& signature, KavoGame::Network::Deadline deadline = {});

}  // namespace MirrorSignature
