#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/json.h"

/// One data row, read by column title. A table hands out one such row and refills it for each row asked for, so a
/// caller copies what it needs before it asks again. Titles and cells stay where they are; the row only points at them.
class ConfigRow {
public:
    /// `key` and `value` must outlive the row. Throws when the row has a cell of that title already.
    void Add(std::string_view key, const engine::Json& value);
    /// Keeps the storage for the next row.
    void Clear() { _dict.clear(); }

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

    std::vector<std::pair<std::string_view, const engine::Json*>> _dict;  // title and cell, in column order
};
