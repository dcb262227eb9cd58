#pragma once

#include <optional>

#include "launch/config/json_config_base.h"

/// "web_config.json": a group's addresses, languages and content variant. A load makes a new `Instance`; holders of
/// the old one keep its values. What the file leaves out of the texts and lists without a default is none, so that a
/// script can test it.
class WebConfig : public JsonConfigBase {
public:
    /// The update screen's two jump buttons.
    struct ResUpdateConfig {
        bool show_image_type = false;
        int show_btn_type = 0;
        std::string show_btn_url1;
        std::string show_btn_url2;
    };

    struct Channel {
        int sdk_id = 0;
        int channel_id = 0;
        std::string pay_callback_url;
    };

    static std::shared_ptr<WebConfig> Instance();
    /// The scripts' own.
    static std::optional<std::string> jsonFile;

    /// The base channel's address, or else this channel's. What is found once is kept.
    std::optional<std::string> GetPayCallbackUrl();

    std::optional<std::string> battle_error_upload_ip;
    std::optional<std::string> battle_replay_ip;
    /// The bundles' configuration variant. One that contains "review" turns the store-review mode on.
    std::string config_type = "main";
    ResUpdateConfig res_update_config;
    std::optional<std::vector<Channel>> channels;
    /// When the file names them, the only languages offered.
    std::optional<std::vector<std::string>> languages;
    /// 1 compares bundles by their sources instead of their files.
    int download_ab_v2 = 0;

private:
    void _Parse(const engine::FieldReader& data) override;
    void ReadFields(const engine::FieldReader& data);

    std::optional<std::string> cachedPayUrl;
};
