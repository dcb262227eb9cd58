#pragma once

#include <optional>

#include "launch/config/json_config_base.h"

/// "debug.json": a group's switches for testers. A load makes a new `Instance`; holders of the old one keep its values.
class DebugConfig : public JsonConfigBase {
public:
    static std::shared_ptr<DebugConfig> Instance();
    /// The scripts' own; none until a file or a script sets it.
    static std::optional<std::string> jsonFile;

    bool log_view_flag = false;
    bool gm_view_flag = false;
    /// Every payment then costs `pay_debug_flag_value`.
    bool pay_debug_flag = false;
    std::string pay_debug_flag_value = "1";
    /// The whole file, for scripts.
    std::string ConfigStr;

private:
    void _Parse(const engine::FieldReader& data) override;
    void _Save2String(engine::ByteView bytes) override { Instance()->ConfigStr = engine::ToText(bytes); }
};
