#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/enum_names.h"

/// The tables that sprites are requested from by id.
enum class UIConfigTypeEnum { Head, Icon, Skill, UIOther, Review, Num };

inline engine::EnumNames NamesOf(UIConfigTypeEnum) {
    using enum UIConfigTypeEnum;
    return {{"Head", Head}, {"Icon", Icon}, {"Skill", Skill}, {"UIOther", UIOther}, {"Review", Review}, {"Num", Num}};
}

/// One row of a UI asset table: where a sprite is.
struct UIABConfigClass {
    int ID = 0;
    std::string ABName;
    std::string AssetName;
};

/// The five UI asset tables.
class UIAssetTables {
public:
    using Row = std::shared_ptr<UIABConfigClass>;

    static UIAssetTables& Instance();

    /// Reads them all anew. A missing table is logged and stays empty; a faulty one throws, and the rest stay unread.
    void LoadUIConfig();
    /// Reads one more table.
    void LoadUIConfigByName(const std::string& name);
    void Clear();

    /// None, after logging why, when there is no such row.
    Row GetUIConfig(UIConfigTypeEnum type, int id) const;
    /// The first row that names the asset, or none.
    Row GetUIConfig(const std::string& assetName) const;

private:
    using Table = std::unordered_map<int, Row>;

    std::string WhyNoRow(UIConfigTypeEnum type, int id) const;

    std::vector<Table> configDicList;
    std::unordered_map<std::string, Row> configAssetNameList;
};
