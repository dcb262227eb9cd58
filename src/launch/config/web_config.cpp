/*
 * Reads a group's web settings into a new object, makes it the shared one, and then passes the
 * languages and jump buttons on to the modules that use them. `GetPayCallbackUrl` later searches
 * the channels that were read, using the client's channel numbers and SDK id. Its cache belongs to
 * the object, so a new load starts without one.
 */
#include "launch/config/web_config.h"

#include <algorithm>

#include "launch/client.h"
#include "launch/config/config_values.h"
#include "launch/update/resource_update_module.h"
#include "services/language/language_mgr.h"

using namespace engine;
using namespace ConfigValues;

namespace {

std::shared_ptr<WebConfig> current;

WebConfig::ResUpdateConfig ReadJumpButtons(const FieldReader& section) {
    WebConfig::ResUpdateConfig buttons;
    ReadMember(section, "show_image_type", buttons.show_image_type);
    ReadMember(section, "show_btn_type", buttons.show_btn_type);
    ReadMember(section, "show_btn_url1", buttons.show_btn_url1);
    ReadMember(section, "show_btn_url2", buttons.show_btn_url2);
    return buttons;
}

WebConfig::Channel ReadChannel(const FieldReader& entry) {
    WebConfig::Channel channel;
    ReadMember(entry, "sdk_id", channel.sdk_id);
    ReadMember(entry, "channel_id", channel.channel_id);
    ReadMember(entry, "pay_callback_url", channel.pay_callback_url);
    return channel;
}

}  // namespace

std::optional<std::string> WebConfig::jsonFile;
const ClassState kWebConfigState(current, WebConfig::jsonFile);

std::shared_ptr<WebConfig> WebConfig::Instance() {
    if (!current) {
        Log::Warning("[WebConfig]not initialize");
        // Kept as the shared object, so the warning does not repeat on each call.
        current = std::make_shared<WebConfig>();
    }
    return current;
}

std::optional<std::string> WebConfig::GetPayCallbackUrl() {
    // Without a channel list there is nothing to search. When no entry matches, nothing is cached
    // and the next call searches again.
    if (cachedPayUrl || !channels) return cachedPayUrl;
    for (const int number : {Client::BaseChannel(), Client::Channel()}) {
        const auto found = std::ranges::find_if(*channels, [number](const Channel& channel) {
            // Both numbers must match, as one channel id may appear under several SDK ids.
            return channel.channel_id == number && channel.sdk_id == Client::sdkid();
        });
        if (found == channels->end()) continue;
        cachedPayUrl = found->pay_callback_url;
        // An empty address on base channel 80000 lets the client's own channel be tried. If that
        // has no entry, the empty text stays cached, which differs from none.
        if (!cachedPayUrl->empty()) break;
    }
    return cachedPayUrl;
}

void WebConfig::_Parse(const FieldReader& data) {
    const auto config = std::make_shared<WebConfig>();
    config->ReadFields(data);
    current = config;

    // A file without languages leaves the supported ones as they were.
    if (config->languages) LanguageMgr::Instance().SetSupport(*config->languages, false);
    const ResUpdateConfig& buttons = config->res_update_config;
    // When the flag is off no call is made, so an earlier button state is not reset here.
    if (buttons.show_image_type) {
        ResourceUpdateModule::SetLoadingImageState(buttons.show_btn_type, buttons.show_btn_url1, buttons.show_btn_url2);
    }
}

void WebConfig::ReadFields(const FieldReader& data) {
    ReadMember(data, "battle_error_upload_ip", battle_error_upload_ip);
    ReadMember(data, "battle_replay_ip", battle_replay_ip);
    ReadMember(data, "config_type", config_type);
    ReadMember(data, "languages", languages);
    ReadMember(data, "download_ab_v2", download_ab_v2);
    if (const auto section = FindMember(data, "res_update_config")) res_update_config = ReadJumpButtons(*section);
    if (const auto list = FindMember(data, "channels")) {
        // Created before the loop, so an empty list in the file gives an empty list and not none.
        channels.emplace();
        for (const FieldReader& entry : list->Items()) channels->push_back(ReadChannel(entry));
    }
    // Static, so a file without it keeps the value of an earlier file or script.
    ReadMember(data, "jsonFile", jsonFile);
}
