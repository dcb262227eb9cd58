#pragma once

#include "services/tables/config_row.h"

/// A data table: a JSON array of rows, the first of which holds the column titles. A range-for walks its data rows.
/// Indices count data rows from 0.
class ConfigTable {
public:
    static constexpr std::string_view IdKey = "id";

    class Iterator {
    public:
        Iterator(const ConfigTable& table, int index) : m_Table(&table), m_Index(index) {}

        ConfigRow operator*() const { return m_Table->UseRowByIndex(m_Index); }
        Iterator& operator++() {
            ++m_Index;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const ConfigTable* m_Table;
        int m_Index;
    };

    /// Takes the document as its rows; false, after logging, when there is no id column. Throws when it is no table.
    bool ResetData(engine::Json datas);

    int Count() const { return _datas.empty() ? 0 : static_cast<int>(_datas.size()) - 1; }
    /// The index of the last row with that id; -2 when there is none.
    int IndexOf(int id) const;
    /// 0 for an index outside the table.
    int GetId(int idx) const;

    std::optional<ConfigRow> UseRow(int id) const;
    /// Throws for an index outside the table.
    ConfigRow UseRowByIndex(int idx) const;
    /// Copies of a row, from title to cell, that can be kept.
    std::optional<engine::Json> GetRow(int id) const;
    engine::Json GetRowByIndex(int idx) const { return UseRowByIndex(idx).ToMapping(); }

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, Count()}; }

private:
    void _CheckColCount() const;

    engine::Json _datas = engine::Json::array();
    size_t _idIndex = 0;
};
