/*
 * Keeps the whole file as JSON and reads its review section into a typed record. `CanSwitchReview`
 * then tests a channel number against that record's two lists, as its mode says.
 */
#include "launch/config/global_vars_config.h"

#include <algorithm>

#include "launch/config/config_values.h"

using namespace engine;
using ConfigValues::Read;

namespace {

// Integer division by this gives the base: 80300 / 10000 = 8, so `channels` holds numbers such as
// 8, while `sub_channels` holds full ones such as 80300.
constexpr int kChannelsPerBase = 10000;

/// A faulty section keeps what was read before the fault.
GlobalVarsConfig::Review ReadReview(const FieldReader& section) {
    Log::Error("待解析格式：{0}", ToJsonText(section.GetJson()));
    GlobalVarsConfig::Review review;
    try {
        Read(review.use_channel_mode, section["use_channel_mode"]);
        Read(review.channels, section["channels"]);
        Read(review.sub_channels, section["sub_channels"]);
        Read(review.switch_name, section["switch"]);
    } catch (const Error& error) {
        // The old content is already cleared when this runs, so the fault is logged here and not
        // passed on to fail the load halfway.
        Log::Error("解析出错:{0}", error.what());
    }
    return review;
}

}  // namespace

bool GlobalVarsConfig::Review::CanSwitch(int channel) const {
    const bool hasBase = std::ranges::count(channels, channel / kChannelsPerBase) > 0;
    const bool hasSub = std::ranges::count(sub_channels, channel) > 0;
    if (use_channel_mode == kBaseChannels) return hasBase;
    if (use_channel_mode == kSubChannels) return hasSub;
    // A mode number outside the enum moves no channel.
    return use_channel_mode == kEither && (hasBase || hasSub);
}

std::pair<bool, std::string> GlobalVarsConfig::CanSwitchReview(int channel) const {
    if (!_review) return {};
    return {_review->CanSwitch(channel), _review->switch_name};
}

void GlobalVarsConfig::Clear() {
    m_ConfigDic = nullptr;
    _review.reset();
}

void GlobalVarsConfig::_Parse(const FieldReader& data) {
    if (!data.IsNull() && !data.GetJson().is_object()) data.Fail("expected an object");
    // Comes after the kind check, so a list or a number throws with the old content intact, while
    // null empties it.
    Clear();
    if (data.IsNull()) {
        Log::Error("GlobalConfigMgr Parse Error:base node is not dictionary");
        return;
    }
    m_ConfigDic = data.GetJson();
    if (data.Has("review")) _review = ReadReview(data["review"]);
}
