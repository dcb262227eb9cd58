#pragma once

#include <optional>

#include "launch/config/json_config_base.h"

/// "server_list.json": the client versions that a group serves, its patch address, login servers and zones.
class ServerListConfig : public JsonConfigBase {
public:
    enum ServerState { NEW = 1, BURST, HOT, MAINTAIN, HIDE };

    struct ServerList {
        /// A zone. Addresses are "host:port".
        struct Game {
            int id = 0;
            std::string name;
            /// A `ServerState`.
            int state = 0;
            /// Only in origin-login mode; none when the zone has no list of its own.
            std::optional<std::vector<std::string>> logins;
            std::vector<std::string> urls;
        };

        int id = 0;
        std::string name;
        std::string version_min;
        std::string version_max;
        std::string patch_url;
        std::vector<std::string> logins;
        std::vector<std::shared_ptr<Game>> games;
    };
    using Zone = std::shared_ptr<ServerList::Game>;

    static ServerListConfig& Instance() { return Single<ServerListConfig>(); }

    /// The version tests need a loaded list. They compare three dotted parts.
    bool IsLoaded() const { return !_serverlist.version_max.empty(); }
    bool InVersion(const std::string& version) const;
    bool IsLatestVersion(const std::string& version) const;
    bool ClientVersionNewThenServer(const std::string& version) const;
    std::string GetServerMinVersoin() const { return _serverlist.version_min; }
    std::string GetServerMaxVersoin() const { return _serverlist.version_max; }
    std::string GetPatchServerUrl() const { return _serverlist.patch_url; }

    std::vector<Zone> GetServerList() const { return _serverlist.games; }
    std::vector<std::string> GetLoginUrls() const { return _serverlist.logins; }
    /// For a zone that the list does not hold, these give none, 0 and "Error".
    Zone GetServerConfig(int id) const;
    int GetServerState(int id) const;
    std::string GetServerNameByID(int id) const;

    void Clear() { _serverlist = {}; }

    /// There are no shared login servers: each zone names its own.
    bool IsOriginLoginMode = false;

private:
    void _Parse(const engine::FieldReader& data) override;

    ServerList _serverlist;
};
