#pragma once

#include <optional>

#include "launch/config/json_config_base.h"
#include "platform/base/json.h"

/// "globalvars.json": which channels move to another server group during a store review.
class GlobalVarsConfig : public JsonConfigBase {
public:
    struct Review {
        enum ChannelMode { kBaseChannels, kSubChannels, kEither };

        bool CanSwitch(int channel) const;

        int use_channel_mode = kBaseChannels;
        std::vector<int> channels;
        std::vector<int> sub_channels;
        /// The folder of the group to use instead.
        std::string switch_name;
    };

    static GlobalVarsConfig& instance() { return Single<GlobalVarsConfig>(); }

    /// Whether the channel moves, and to which folder.
    std::pair<bool, std::string> CanSwitchReview(int channel) const;
    void Clear();

private:
    void _Parse(const engine::FieldReader& data) override;

    engine::Json m_ConfigDic;
    std::optional<Review> _review;
};
