#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"

/// One data row of a `ConfigTable`, read by column title. It looks into its table, so it must not outlive it.
class ConfigRow {
public:
    /// Throws when the row has fewer cells than there are titles.
    ConfigRow(const engine::Json& titles, const engine::Json& cells);

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// Null for a missing column.
    const engine::Json& Item(std::string_view key) const;

    /// None for a missing column or a null cell; a cell of another kind is logged as well.
    std::optional<std::string> GetString(std::string_view key) const;
    std::optional<std::vector<engine::Json>> GetList(std::string_view key) const;
    /// 0 for a missing column or a null cell. Throws when the cell cannot be converted.
    int GetInt(std::string_view key) const { return ToInt(Item(key)); }

    /// A copy that can be kept: an object from title to cell.
    engine::Json ToMapping() const;

    /// Takes whole numbers, other numbers (halves round to even), decimal texts, booleans and null, which is 0.
    static int ToInt(const engine::Json& cell);

private:
    const engine::Json* Find(std::string_view key) const;
    const engine::Json* Get(std::string_view key, engine::Json::value_t kind) const;

    const engine::Json* m_Titles;
    const engine::Json* m_Cells;
};
