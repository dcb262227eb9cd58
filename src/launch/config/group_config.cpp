/*
 * Reads the groups in file order and picks the first one that serves a client's version and
 * channel, so the order of entries matters.
 */
#include "launch/config/group_config.h"

#include "core/util.h"
#include "launch/config/config_values.h"

using namespace engine;
using namespace ConfigValues;

namespace {

constexpr int kComparedParts = 2;

GroupConfig::Group ReadGroup(const FieldReader& entry) {
    GroupConfig::Group group;
    ReadMember(entry, "id", group.id);
    ReadMember(entry, "name", group.name);
    group.version = AsVersion(entry["version"]);
    Read(group.group, entry["group"]);
    for (const FieldReader& channel : entry["channels"].Items()) {
        const int id = As<int>(channel["id"]);
        // A repeated channel id replaces the earlier entry.
        group.channels[id] = {id, As<Texts>(channel["urls"])};
    }
    return group;
}

}  // namespace

const GroupConfig::Group* GroupConfig::FindGroup(const std::string& version, int channel) const {
    for (const Group& group : _groups) {
        // With two parts compared, a group of version "1.2.0" still serves client "1.2.9", but not
        // "1.3.0".
        const bool servesVersion = OrvoFramework::Util::VersionCompare(version, group.version, kComparedParts) <= 0;
        if (servesVersion && group.HasChannel(channel)) return &group;
    }
    return nullptr;
}

void GroupConfig::_Parse(const FieldReader& data) {
    std::vector<Group> groups;
    for (const FieldReader& entry : data.Items()) groups.push_back(ReadGroup(entry));
    // Replaced only after every entry was read; this ends the life of groups that `FindGroup`
    // pointed to.
    _groups = std::move(groups);
}
