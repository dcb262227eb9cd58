/*
 * Reads a group's version range, login servers and zones, and answers questions about them.
 * Whether the file has a shared "logins" list decides the mode: with one, the zones' own lists are
 * ignored; without one, each zone is expected to bring its own. Version tests go through
 * `Compare`, so they agree on how many parts count.
 */
#include "launch/config/server_list_config.h"

#include "core/util.h"
#include "launch/config/config_values.h"
#include "launch/config/repeated_fault.h"
#include "platform/base/scope_exit.h"

using namespace engine;
using namespace ConfigValues;

namespace {

constexpr int kComparedParts = 3;

int Compare(const std::string& version, const std::string& bound) {
    return OrvoFramework::Util::VersionCompare(version, bound, kComparedParts);
}

ServerListConfig::Zone ReadZone(const FieldReader& entry, bool hasOwnLogins, RepeatedFault& missingLogins) {
    const auto zone = std::make_shared<ServerListConfig::ServerList::Game>();
    ReadMember(entry, "id", zone->id);
    ReadMember(entry, "name", zone->name);
    ReadMember(entry, "state", zone->state);
    if (hasOwnLogins && entry.Has("logins")) {
        Read(zone->logins, entry["logins"]);
    } else if (hasOwnLogins) {
        // A zone without logins is still kept, with `logins` left as none; the fault is only
        // noted.
        missingLogins.Add(Format("Server_List OriginLoginMode Error:  zone[{0}] can't find key [logins] ", zone->name));
    }
    Read(zone->urls, entry["urls"]);
    return zone;
}

}  // namespace

bool ServerListConfig::InVersion(const std::string& version) const {
    // Both ends are included: for "1.2.0" to "1.4.0", "1.4.0" passes and "1.4.1" does not.
    return Compare(version, _serverlist.version_min) >= 0 && !ClientVersionNewThenServer(version);
}

bool ServerListConfig::IsLatestVersion(const std::string& version) const {
    // A client newer than the maximum counts as latest too, although `InVersion` refuses it.
    return Compare(version, _serverlist.version_max) >= 0;
}

bool ServerListConfig::ClientVersionNewThenServer(const std::string& version) const {
    return Compare(version, _serverlist.version_max) > 0;
}

ServerListConfig::Zone ServerListConfig::GetServerConfig(int id) const {
    for (const Zone& zone : _serverlist.games) {
        // The first zone wins if an id is repeated. The caller shares ownership, so the zone
        // outlives a reload.
        if (zone->id == id) return zone;
    }
    return nullptr;
}

int ServerListConfig::GetServerState(int id) const {
    const Zone zone = GetServerConfig(id);
    return zone ? zone->state : 0;
}

std::string ServerListConfig::GetServerNameByID(int id) const {
    const Zone zone = GetServerConfig(id);
    return zone ? zone->name : "Error";
}

void ServerListConfig::_Parse(const FieldReader& data) {
    ServerList list;
    Read(list.id, data["id"]);
    Read(list.name, data["name"]);
    list.version_min = AsVersion(data["version_min"]);
    list.version_max = AsVersion(data["version_max"]);
    ReadMember(data, "patch_url", list.patch_url);
    const bool hasSharedLogins = data.Has("logins");
    if (hasSharedLogins) Read(list.logins, data["logins"]);
    RepeatedFault missingLogins;
    // Declared after `missingLogins`, so it runs before that object is destroyed.
    const ScopeExit reportMissingLogins([&] { missingLogins.Report(); });  // also when a later zone fails the load
    for (const FieldReader& entry : data["games"].Items()) {
        list.games.push_back(ReadZone(entry, !hasSharedLogins, missingLogins));
    }

    // From here nothing is read any more, so list and mode change together.
    _serverlist = std::move(list);
    IsOriginLoginMode = !hasSharedLogins;
}
