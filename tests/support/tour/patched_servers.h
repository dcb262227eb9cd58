#pragma once

#include "devserver/game/dev_servers.h"
#include "devserver/mirror_server.h"
#include "support/engine/temp_folder.h"

/// The servers of `orvo-devserver` inside this process, on free ports. Their mirror holds a version of the sample that
/// is newer than its package, so that the client has a patch to download.
class PatchedServers {
public:
    static constexpr const char* kVersion = "1.0.1";

    /// Packs that version with an engine of its own, so no other may be running.
    PatchedServers();

    std::string MirrorUrl() const { return m_Mirror.Url(); }
    void Poll() { m_Servers.Poll(); }
    devserver::GameServer& Game() { return m_Servers.game; }

private:
    /// Returns the mirror's folder.
    std::filesystem::path PackPatch() const;
    std::string ServerList() const;

    TempFolder m_Folder;
    devserver::DevServers m_Servers;
    devserver::MirrorServer m_Mirror;
};
