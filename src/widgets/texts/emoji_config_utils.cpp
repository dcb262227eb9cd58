/*
 * Builds the emoji table from a JSON config when its single instance is made, and hands it out by
 * reference. Each row runs under its own guard, so one that throws does not stop the rest. If the
 * config is missing or cannot be parsed, the table stays empty.
 */
#include "widgets/texts/emoji_config_utils.h"

#include "core/bundles/resource_manager.h"
#include "platform/base/strings.h"
#include "services/tables/json_manager.h"

using namespace engine;

namespace {

constexpr const char* kConfigName = "ui/UIEmojiConfig";

/// The table may hold its numbers as texts.
float NumberOf(const Json& row, const char* key) {
    const Json& value = row.at(key);
    // Dumping a JSON number gives its digits, so 12 and "12" take the same path through the
    // parser.
    const auto number = ParseDouble(value.is_string() ? value.get<std::string>() : value.dump());
    if (!number) throw Error("\"{0}\" is no number in {1}", key, row.dump());
    return static_cast<float>(*number);
}

}  // namespace

const EmojiConfigUtils::Table& EmojiConfigUtils::EmojiIndex() {
    return Single<EmojiConfigUtils>().emoji_index;
}

EmojiConfigUtils::EmojiConfigUtils() {
    const auto bytes = OrvoFramework::ResourceManager::LoadMultiVersionConfigBytes(kConfigName);
    if (!bytes) return;
    Json rows;
    RunGuarded(kConfigName, [&] { rows = JsonManager::Deserialize(*bytes, kConfigName); });
    for (const Json& row : rows) {
        RunGuarded(kConfigName, [&] {
            const EmojiInfo emoji{NumberOf(row, "X"), NumberOf(row, "Y"), NumberOf(row, "Size")};
            emoji_index.try_emplace(row.at("Key").get<std::string>(), emoji);
        });
    }
}
