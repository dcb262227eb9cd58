#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/json.h"

/// The file that a table was read from, which its faults name, and the cells whose faults have been told: each is told
/// once, however often it is read.
class TableFile {
public:
    explicit TableFile(std::string name = {}) : m_Name(std::move(name)) {}

    /// "tables/normal/BadWords.json"; empty when the table was not named.
    const std::string& GetName() const { return m_Name; }
    /// True the first time it is asked for a cell, false every time after.
    bool IsFirstFaultOf(const engine::Json& cell) const { return m_Told.insert(&cell).second; }

private:
    std::string m_Name;
    mutable std::set<const engine::Json*> m_Told;
};

/// One data row, read by column title. A table hands out one such row and refills it for each row asked for, so a
/// caller copies what it needs before it asks again. Titles and cells stay where they are; the row only points at them.
class ConfigRow {
public:
    /// `key` and `value` must outlive the row. Throws when the row has a cell of that title already.
    void Add(std::string_view key, const engine::Json& value);
    /// Keeps the storage for the next row.
    void Clear();
    /// Names where the row stands in its faults: the table's file, and the row's id cell (null without one) or else
    /// its row number, counted from the titles as 0. The file must outlive the row's cells.
    void Locate(const TableFile& file, const engine::Json* id, size_t number);

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// Null for a missing column.
    const engine::Json& Item(std::string_view key) const;

    /// None for a missing column or a null cell; a cell of another kind is logged as well.
    std::optional<std::string> GetString(std::string_view key) const;
    std::optional<std::vector<engine::Json>> GetList(std::string_view key) const;
    /// 0 for a missing column or a null cell. Throws, naming the place, when the cell cannot be converted.
    int GetInt(std::string_view key) const;

    /// A copy that can be kept: an object from title to cell.
    engine::Json ToMapping() const;

    /// Takes whole numbers, other numbers (halves round to even), decimal texts, booleans and null, which is 0.
    static int ToInt(const engine::Json& cell);

private:
    const engine::Json* Find(std::string_view key) const;
    const engine::Json* Get(std::string_view key, engine::Json::value_t kind) const;
    /// Whether a fault of this cell is still to be told: always for a missing one, once for one in a table.
    bool IsFirstFault(const engine::Json* cell) const;
    /// ", in tables/normal/CodeRanges.json at id 2, column "from"", or nothing for a row of no table.
    std::string Where(std::string_view key) const;

    std::vector<std::pair<std::string_view, const engine::Json*>> _dict;  // title and cell, in column order
    const TableFile* m_File = nullptr;
    const engine::Json* m_Id = nullptr;
    size_t m_Number = 0;
};
