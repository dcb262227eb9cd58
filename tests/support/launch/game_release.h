#pragma once

#include <set>

#include "platform/base/json.h"
#include "platform/os/file_signature.h"
#include "platform/os/signatures.h"
#include "support/engine/temp_folder.h"

/// One version of a tiny game, with its package and its mirror, which serves the clients from 1.2.0 up to it. Its
/// scripts lie in many bundles, and log "Running VERSION" when all of them are of one version. Every release is signed
/// with the same team key, unless it is packed with another.
class GameRelease {
public:
    /// In the mirror's one group, and in the download folder.
    static constexpr const char* kPatchFolder = "main/assets/Android";
    static constexpr const char* kVersionBundle = "lua_config_client.orvo3d";
    /// Changes with every version, and takes no part in the start.
    static constexpr const char* kArtBundle = "art/scenery.orvo3d";

    explicit GameRelease(std::string version);

    /// Adds to the content, or replaces a file of it.
    GameRelease& Write(std::string_view path, std::string_view text);
    /// Adds a server group with the same configuration as the first, after it, for no client version of its own.
    GameRelease& AddGroup(std::string_view group);
    /// Makes "Main.lua" run this chunk before anything else.
    GameRelease& RunAtStart(std::string_view chunk);
    /// Makes the art bundle about that large.
    GameRelease& SetArtSize(size_t bytes);
    /// Adds that many more bundles of art, "art/more1.orvo3d" and on, each of about that many bytes (as large as the
    /// art bundle is at first, unless said), and each different in every version.
    GameRelease& AddArtBundles(int count, size_t bytes = 0);
    /// Needs a running engine.
    GameRelease& Pack(const engine::SigningKey& key = TeamKey());
    /// The key of every release's game team, made once a run.
    static const engine::SigningKey& TeamKey();
    /// The signature file that `key` gives `text` under these names, as the packer writes it beside a mirror's file.
    static std::string SignatureOf(std::string_view text, engine::FileNames names,
                                   const engine::SigningKey& key = TeamKey());
    /// The same for a file at `path` of the mirror, such as "main/server_list.json", under the team's key.
    static std::string SignatureOf(std::string_view text, std::string_view path);

    std::filesystem::path Package() const { return m_Folder / "package"; }
    std::filesystem::path Mirror() const { return m_Folder / "mirror"; }
    std::filesystem::path PatchFile(std::string_view name) const { return Mirror() / kPatchFolder / name; }
    /// The address of a patch file on the mirror's server, from its root: "/main/assets/Android/NAME".
    static std::string PatchPath(std::string_view name);
    /// Replaces a file of the packed mirror, and signs it as the packer's `--sign` does, with the key it was packed
    /// with.
    void Publish(std::string_view path, std::string_view text) const;
    /// Changes the mirror's file list, and its digest and signature with it.
    void EditFileList(const std::function<void(engine::Json&)>& edit) const;
    /// Signs the mirror's file list again, as it stands, with this key, for this release or another.
    void SignFileList(const engine::SigningKey& key, std::string_view release = {}) const;

    /// The bundles that differ from those of another release.
    std::set<std::string> ChangedSince(const GameRelease& older) const;
    /// The bundles that the verify list of a download folder records as this release's.
    std::set<std::string> RecordedIn(const std::filesystem::path& downloads) const;
    /// The files that a whole update from `older` leaves in a download folder, and that are missing or different there.
    std::set<std::string> FindFaultsIn(const std::filesystem::path& downloads, const GameRelease& older) const;

    std::string RunningLine() const { return "Running " + m_Version; }

private:
    void WriteScripts();
    /// The files of a server group's folder on the mirror.
    void WriteConfiguration(std::string_view group);

    std::string m_Version;
    engine::SigningKey m_Key = TeamKey();
    TempFolder m_Folder;
};

class LoopbackHttpServer;

/// The bundles that a server was asked for, from its request number `since` on.
std::multiset<std::string> RequestedBundles(const LoopbackHttpServer& server, size_t since = 0);
