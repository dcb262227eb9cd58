#pragma once

#include <memory>

#include "services/tables/config_row.h"

/// A data table: a JSON array of rows, the first of which holds the column titles. Indices count data rows from 0.
/// The table has one row object, which `UseRow`, `UseRowByIndex` and `Iterate` refill; that leaves the data unchanged.
class ConfigTable {
public:
    static constexpr std::string_view IdKey = "id";

    /// The data rows in order, each as the refilled row. How many there are is read when the walk begins.
    class Rows {
    public:
        class Iterator {
        public:
            Iterator(const ConfigTable& table, int index) : m_Table(&table), m_Index(index) {}

            const ConfigRow& operator*() const { return m_Table->UseRowByIndex(m_Index); }
            Iterator& operator++() {
                ++m_Index;
                return *this;
            }
            bool operator==(const Iterator&) const = default;

        private:
            const ConfigTable* m_Table;
            int m_Index;
        };

        explicit Rows(const ConfigTable& table) : m_Table(&table) {}

        Iterator begin() const { return {*m_Table, 0}; }
        Iterator end() const { return {*m_Table, m_Table->Count()}; }

    private:
        const ConfigTable* m_Table;
    };

    ConfigTable() = default;
    // The titles and the row point into the rows, which a move keeps where they are and a copy would not.
    ConfigTable(ConfigTable&&) = default;
    ConfigTable& operator=(ConfigTable&&) = default;

    /// Takes the document as its rows; false, after logging, when there is no id column. Throws when it is no table.
    /// `file` is what its faults name, such as "tables/normal/BadWords.json".
    bool ResetData(engine::Json datas, std::string file = {});

    int Count() const { return _datas.empty() ? 0 : static_cast<int>(_datas.size()) - 1; }
    /// What its faults name, such as "tables/normal/BadWords.json"; empty for a table without a name.
    const std::string& GetFileName() const { return _file->GetName(); }
    /// The index of the last row with that id; -2 when there is none. Throws for an id cell that is no integer, in
    /// whichever row it stands.
    int IndexOf(int id) const;
    /// 0 for an index outside the table.
    int GetId(int idx) const;

    /// Null when no row has that id.
    const ConfigRow* UseRow(int id) const;
    /// Throws for an index outside the table, a row with fewer cells than titles, and a title given twice.
    const ConfigRow& UseRowByIndex(int idx) const;
    /// Copies of a row, from title to cell, that can be kept.
    std::optional<engine::Json> GetRow(int id) const;
    engine::Json GetRowByIndex(int idx) const { return UseRowByIndex(idx).ToMapping(); }

    Rows Iterate() const { return Rows(*this); }

private:
    void _CheckColCount() const;
    /// ", in tables/normal/BadWords.json", or nothing for a table without a name.
    std::string InFile() const;

    engine::Json _datas = engine::Json::array();
    std::vector<const std::string*> _title;  // null for a column without a title, which cannot be read by title
    size_t _idIndex = 0;
    bool _hasIdColumn = false;
    // Where the row points, so it stays put when the table moves.
    std::unique_ptr<TableFile> _file = std::make_unique<TableFile>();
    mutable ConfigRow _row;
};
