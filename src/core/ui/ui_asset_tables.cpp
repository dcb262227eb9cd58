/*
 * Reads the sprite tables and finds their rows by table type and id, or by asset name.
 * `LoadUIConfig` empties everything and loads the tables in the order of `UIConfigNameArray`; a
 * table's position in `configDicList` is its type number. The index by name points to the same row
 * objects as the tables do.
 */
#include "core/ui/ui_asset_tables.h"

#include "core/bundles/resource_manager.h"
#include "core/script_traceback.h"
#include "services/tables/json_manager.h"

using namespace engine;

namespace {

// The order is tied to the values of `UIConfigTypeEnum`: type 0 reads the first name, type 1 the
// second. A name put in the middle would shift all types after it.
constexpr std::array UIConfigNameArray = {"client/ABFileConfigHead", "client/ABFileConfigIcon",
                                          "client/ABFileConfigSkill", "client/ABFileConfigUI",
                                          "client/ABFileConfigReview"};

UIAssetTables::Row ReadRow(const ConfigRow& row) {
    const int id = row.GetInt("id");
    const auto assetName = row.GetString("asset_name");
    // The bundle name may be missing and becomes empty, but the asset name is a key of the second
    // index.
    if (!assetName) throw ContentError("the row with the id {0} has no asset_name", id);
    return std::make_shared<UIABConfigClass>(id, row.GetString("ab_name").value_or(""), *assetName);
}

}  // namespace

UIAssetTables& UIAssetTables::Instance() {
    return Single<UIAssetTables>();
}

void UIAssetTables::Clear() {
    configAssetNameList.clear();
    configDicList.clear();
}

void UIAssetTables::LoadUIConfig() {
    Clear();
    for (const char* name : UIConfigNameArray) LoadUIConfigByName(name);
}

void UIAssetTables::LoadUIConfigByName(const std::string& name) {
    const auto bytes = OrvoFramework::ResourceManager::LoadConfigBytes(name);
    if (!bytes || bytes->empty()) {
        Log::Error("LoadUIConfigByName error,[{0}] Can't find !", name);
        // An empty table holds the place. If the table of type 1 is missing, type 2 still finds
        // its own at index 2.
        configDicList.emplace_back();
        return;
    }

    try {
        Table table;
        for (const ConfigRow& cells : JsonManager::ParseConfigRows(*bytes, name)) {
            const Row row = ReadRow(cells);
            if (!table.emplace(row->ID, row).second) throw ContentError("the id {0} is there twice", row->ID);
            // `emplace` keeps an existing entry, so when rows share an asset name, the first one
            // read answers for it, across all tables.
            configAssetNameList.emplace(row->AssetName, row);
        }
        // Added only when all rows are read, so a table that fails midway is not listed.
        configDicList.push_back(std::move(table));
    } catch (const std::exception&) {
        Log::Error("解析{0}出错", name);
        // Passing the error on ends `LoadUIConfig`, and the tables after this one stay unloaded; a
        // missing file does not stop it.
        throw;
    }
}

UIAssetTables::Row UIAssetTables::GetUIConfig(UIConfigTypeEnum type, int id) const {
    const std::string problem = WhyNoRow(type, id);
    // `at` cannot throw here, since `WhyNoRow` has checked both the index and the id.
    if (problem.empty()) return configDicList[static_cast<size_t>(type)].at(id);
    Log::Error(problem);
    LogScriptTraceback(LogLevel::Warning);
    return nullptr;
}

std::string UIAssetTables::WhyNoRow(UIConfigTypeEnum type, int id) const {
    // A negative type becomes a huge index, so the one comparison below also catches it.
    const auto index = static_cast<size_t>(type);
    if (index >= UIConfigNameArray.size()) {
        return Format("【Sprite表】传入了非法类型：`{0}`[出错位置，看下条Warning的堆栈]", type);
    }
    // The list is shorter than the names before loading, or after a load that an error ended.
    if (index >= configDicList.size()) {
        return Format("GetUIConfig error: type [{0}] < configDicList.Count[{1}]", type, configDicList.size());
    }
    if (configDicList[index].empty()) {
        return Format("【Sprite表】没找到`ABFileConfig{0}`的整个配置[出错位置，看下条Warning的堆栈]", type);
    }
    if (!configDicList[index].contains(id)) {
        return Format("【Sprite表】`ABFileConfig{0}`中找不到`id`={1}的配置[出错位置，看下条Warning的堆栈]", type, id);
    }
    return {};
}

UIAssetTables::Row UIAssetTables::GetUIConfig(const std::string& assetName) const {
    const auto found = configAssetNameList.find(assetName);
    // Unlike the lookup by id, a miss is not logged.
    return found == configAssetNameList.end() ? nullptr : found->second;
}
