/*
 * Fills a fresh object from the file and then makes it the shared one, which `Instance` creates
 * with defaults if nothing was loaded before.
 */
#include "launch/config/debug_config.h"

#include "launch/config/config_values.h"

using namespace engine;
using ConfigValues::ReadMember;

namespace {

std::shared_ptr<DebugConfig> current;

}  // namespace

std::optional<std::string> DebugConfig::jsonFile;
const ClassState kDebugConfigState(current, DebugConfig::jsonFile);

std::shared_ptr<DebugConfig> DebugConfig::Instance() {
    if (!current) {
        Log::Info("[DebugConfig]initialize step1");
        current = std::make_shared<DebugConfig>();
    }
    return current;
}

void DebugConfig::_Parse(const FieldReader& data) {
    const auto config = std::make_shared<DebugConfig>();
    ReadMember(data, "log_view_flag", config->log_view_flag);
    ReadMember(data, "gm_view_flag", config->gm_view_flag);
    ReadMember(data, "pay_debug_flag", config->pay_debug_flag);
    ReadMember(data, "pay_debug_flag_value", config->pay_debug_flag_value);
    // Static, unlike the other fields: a file that leaves it out keeps the earlier value.
    ReadMember(data, "jsonFile", jsonFile);
    // Must happen before `_Save2String` runs, which stores the text in whatever `Instance`
    // returns.
    current = config;
}
