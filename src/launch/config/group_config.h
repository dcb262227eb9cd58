#pragma once

#include <map>

#include "launch/config/json_config_base.h"

/// "group.json": which folder of the file server serves a client version and channel.
class GroupConfig : public JsonConfigBase {
public:
    struct Group {
        struct Channel {
            int id = 0;
            /// Where the full client can be downloaded.
            std::vector<std::string> urls;
        };

        bool HasChannel(int channel) const { return channels.contains(channel); }

        int id = 0;
        std::string name;
        /// The newest client that it serves, on two parts.
        std::string version;
        /// The folder's name.
        std::string group;
        std::map<int, Channel> channels;
    };

    /// The first that fits, or null.
    const Group* FindGroup(const std::string& version, int channel) const;
    void Clear() { _groups.clear(); }

private:
    void _Parse(const engine::FieldReader& data) override;

    std::vector<Group> _groups;
};
