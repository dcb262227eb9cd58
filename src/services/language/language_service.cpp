/*
 * Loads the text tables of the current language into memory and answers look-ups by kind and id.
 * Making the first instance loads the tables, because the constructor sets the language from
 * `Default`; each later `SetLanguage` empties the store and fills it again. Faults in loading a
 * file or adding a row are logged, while a failed look-up gives the caller a text that shows on
 * screen.
 */
#include "services/language/language_service.h"

#include <algorithm>

#include "core/bundles/resource_manager.h"
#include "platform/base/single.h"
#include "services/tables/json_manager.h"

using namespace engine;

std::vector<std::string> LanguageService::Languages = {"Chinese"};
// Must stand after `Languages`: statics of one file are initialised in the order of their
// definitions, and this one reads the list.
std::string LanguageService::Default = Languages.front();

namespace {

constexpr const char* kMissingText = "ERROR_TEXT";

// A kind that is not listed here, such as DESC or NPC, gets no entry in `StringsByFile`, so each
// look-up of it ends in the missing-text warning.
constexpr std::pair<TextType, const char*> kTextTables[] = {
    {TextType::HINT, "StringConfig_Hint"},         {TextType::INTERFACE, "StringConfig_Interface"},
    {TextType::DIALOGUE, "StringConfig_Dialogue"}, {TextType::TASK, "StringConfig_Task"},
    {TextType::ITEM, "StringConfig_Item"},         {TextType::UNIT, "StringConfig_Unit"},
    {TextType::SKILL, "StringConfig_Skill"},       {TextType::ACTIVITY, "StringConfig_Activity"},
    {TextType::NAME, "StringConfig_Name"},         {TextType::CAMPAIGN, "StringConfig_CAMPAIGN"},
    {TextType::REVIEW, "StringConfig_Review"},
};

std::shared_ptr<LanguageService> _instance;
const ClassState kLanguageServiceState(_instance, LanguageService::Languages, LanguageService::Default);

// A missing table and a missing id give the caller the same placeholder; only the logged message
// tells them apart.
std::string ReportMissing(const std::string& message) {
    Log::Warning(message);
    if (const std::string stack = Log::ScriptStack(); !stack.empty()) Log::Warning(stack);
    return kMissingText;
}

}  // namespace

std::shared_ptr<LanguageService> LanguageService::Instance() {
    // The pointer is assigned only after the constructor has returned, so a load that throws
    // leaves it null.
    if (!_instance) _instance = std::make_shared<LanguageService>();
    return _instance;
}

// Callers that still hold the old pointer keep a working object with the old texts. `Default` is
// left as it is, so the next instance loads the language that was set last.
void LanguageService::StaticClear() {
    _instance = nullptr;
}

bool LanguageService::HasLanguage(const std::string& language) {
    return std::ranges::find(Languages, language) != Languages.end();
}

void LanguageService::SetLanguage(const std::string& language) {
    // An unknown name is logged and then used like any other.
    if (!HasLanguage(language)) Log::Error("Invalid Language {0}", language);
    Default = language;
    _language = language;
    ReadJosnFiles();
}

void LanguageService::ReadJosnFiles() {
    // Rows are added with `emplace`, which does not overwrite. Without this clearing, a reload
    // would take the first row of a table for a repeated id and stop there.
    StringsByFile.clear();
    for (const auto& [type, configName] : kTextTables) ReadTextAsset(type, configName);
}

void LanguageService::ReadTextAsset(TextType type, const std::string& configName) {
    const std::string path = "string/" + configName;
    const std::optional<Bytes> bytes = OrvoFramework::ResourceManager::LoadMultiLngConfigBytes(path);
    // Returning before the entry is made leaves the kind absent, so look-ups report the type as
    // not found. A table without rows does get an entry, and look-ups then report the id.
    if (!bytes || bytes->empty()) return Log::Error("Localization Files Not Found :{0}", path);

    Texts& texts = StringsByFile[type];
    for (const ConfigRow& row : JsonManager::ParseConfigRows(*bytes, path)) {
        // A missing or null id reads as 0, so a second row of that sort counts as repeated. A row
        // without a text is stored with an empty one.
        const bool isAdded = RunGuarded(path, [&] {
            const int id = row.GetInt("id");
            if (!texts.emplace(id, row.GetString("string").value_or("")).second) throw Error("id {0} is repeated", id);
        });
        if (isAdded) continue;
        const Json& id = row.Item("id");
        // The first bad row ends its own table: the rows before it stay, those after it are not
        // read, and the other tables still load.
        return Log::Error("[ReadTextAsset]{0} format error,id:{1}", path,
                          id.is_string() ? id.get<std::string>() : ToJsonText(id));
    }
}

std::string LanguageService::GetFromFile(TextType type, int id) const {
    const auto table = StringsByFile.find(type);
    if (table == StringsByFile.end()) return ReportMissing(Format("Localization Type Not Found : {0}", type));
    const auto text = table->second.find(id);
    if (text == table->second.end()) return ReportMissing(Format("{0} Localization ID Not Found : {1}", type, id));
    return text->second;
}

std::string LanguageService::GetFromFileWithParam(TextType type, int id, const std::vector<FormatArg>& args) const {
    try {
        // Only a `FormatError` is turned into the red text; any other exception goes on to the
        // caller.
        return FormatList(GetFromFile(type, id), args);
    } catch (const FormatError& error) {
        Log::Error("GetFromFileWithParam Error:{0},{1} [{2}]", type, id, error.what());
        return Format("<color=red>GetFromFileWithParam Error:{0},{1}</color>", type, id);
    }
}
