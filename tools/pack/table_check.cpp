#include "pack/table_check.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>

#include "platform/base/error.h"
#include "platform/base/json.h"
#include "platform/base/strings.h"

using namespace engine;

namespace pack {
namespace {

constexpr std::string_view kIdTitle = "id";

/// The line on which each element of the document's outer array begins, counted from 1.
std::vector<size_t> FindRowLines(std::string_view text) {
    std::vector<size_t> lines;
    size_t line = 1;
    int depth = 0;
    bool isInText = false;
    bool isEscaped = false;
    bool awaitsRow = false;
    for (const char letter : text) {
        if (letter == '\n') ++line;
        if (isInText) {
            if (isEscaped) {
                isEscaped = false;
            } else if (letter == '\\') {
                isEscaped = true;
            } else if (letter == '"') {
                isInText = false;
            }
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(letter))) continue;
        if (depth == 1 && letter == ',') awaitsRow = true;
        if (depth == 1 && awaitsRow && letter != ',' && letter != ']') {
            lines.push_back(line);
            awaitsRow = false;
        }
        if (letter == '"') isInText = true;
        if (letter == '[' || letter == '{') ++depth;
        if (letter == ']' || letter == '}') --depth;
        if (depth == 1 && letter == '[' && lines.empty()) awaitsRow = true;
    }
    return lines;
}

bool IsTitle(const Json& title) {
    return title.is_string() || title.is_null();
}

bool IsPlainValue(const Json& cell) {
    return cell.is_string() || cell.is_number() || cell.is_boolean();
}

bool IsContainer(const Json& cell) {
    return cell.is_array() || cell.is_object();
}

bool IsWholeNumber(const Json& cell) {
    if (!cell.is_number_integer()) return false;
    const auto number = cell.get<std::int64_t>();
    return number >= INT32_MIN && number <= INT32_MAX;
}

/// Scripts read a table keyed by its ids; the client reads ids as whole numbers. A table read only by scripts may
/// key its rows by texts, as long as every row does.
bool HasTextIds(const Json& rows, size_t idColumn) {
    const auto isTextId = [&](const Json& row) {
        return row.is_array() && idColumn < row.size() && row[idColumn].is_string();
    };
    return rows.size() > 1 && std::all_of(rows.begin() + 1, rows.end(), isTextId);
}

class TableCheck {
public:
    TableCheck(const std::string& source, const Json& rows, std::vector<size_t> lines)
        : m_Source(source),
          m_Rows(rows),
          m_Lines(std::move(lines)),
          m_Titles(rows[0]),
          m_IdColumn(std::find(m_Titles.begin(), m_Titles.end(), kIdTitle) - m_Titles.begin()) {}

    /// The faults in the order of their lines.
    std::vector<std::string> Run() {
        const bool hasIds = m_IdColumn < m_Titles.size();
        const bool hasTextIds = hasIds && HasTextIds(m_Rows, m_IdColumn);

        CheckTitles();
        std::map<std::string, size_t> lineOfId;
        for (size_t row = 1; row < m_Rows.size(); ++row) {
            const Json& cells = m_Rows[row];
            if (!cells.is_array()) {
                Add(row, "the row is no array of cells");
                continue;
            }
            if (cells.size() != m_Titles.size()) {
                const char* cellWord = cells.size() == 1 ? "cell" : "cells";
                Add(row, Format("the row has {0} {1} for {2} titles", cells.size(), cellWord, m_Titles.size()));
            }
            if (!hasIds || m_IdColumn >= cells.size()) continue;
            const Json& cell = cells[m_IdColumn];
            if (!hasTextIds && !IsWholeNumber(cell)) {
                Add(row, Format("the id {0} is no 32-bit whole number, as a table's ids are unless all are texts",
                                ToJsonText(cell)));
                continue;
            }
            const auto [first, isNew] = lineOfId.emplace(ToJsonText(cell), LineOf(row));
            if (!isNew) Add(row, Format("the id {0} is the id of line {1} too", first->first, first->second));
        }
        CheckColumnKinds();
        std::ranges::stable_sort(m_Faults, {}, &Fault::line);
        std::vector<std::string> lines;
        for (const Fault& fault : m_Faults) lines.push_back(Format("{0}:{1}: {2}", m_Source, fault.line, fault.text));
        return lines;
    }

private:
    size_t LineOf(size_t row) const { return row < m_Lines.size() ? m_Lines[row] : 0; }

    struct Fault {
        size_t line;
        std::string text;
    };

    void Add(size_t row, std::string text) { m_Faults.push_back({LineOf(row), std::move(text)}); }

    /// A row is read as a mapping from titles to cells, where a second column of one title has no place.
    void CheckTitles() {
        std::map<std::string, size_t> columnOfTitle;
        for (size_t column = 0; column < m_Titles.size(); ++column) {
            if (!m_Titles[column].is_string()) continue;
            const auto [first, isNew] = columnOfTitle.emplace(m_Titles[column].get<std::string>(), column + 1);
            if (!isNew)
                Add(0, Format("the title \"{0}\" stands twice, in columns {1} and {2}", first->first, first->second,
                              column + 1));
        }
    }

    /// A script that takes a column's cells as texts or numbers cannot take an object or an array among them, and
    /// would fail only when it meets that row.
    void CheckColumnKinds() {
        for (size_t column = 0; column < m_Titles.size(); ++column) {
            // An id that is no plain value is told of as an id.
            if (!m_Titles[column].is_string() || column == m_IdColumn) continue;
            std::vector<size_t> containers;
            size_t plainCount = 0;
            for (size_t row = 1; row < m_Rows.size(); ++row) {
                if (!m_Rows[row].is_array() || column >= m_Rows[row].size()) continue;
                const Json& cell = m_Rows[row][column];
                if (IsContainer(cell)) containers.push_back(row);
                if (IsPlainValue(cell)) ++plainCount;
            }
            if (containers.size() != 1 || plainCount == 0) continue;
            const size_t row = containers.front();
            const char* kind = m_Rows[row][column].is_array() ? "an array" : "an object";
            Add(row, Format("the cell \"{0}\" is {1}, where the column's other cells are texts, numbers or booleans",
                            m_Titles[column].get<std::string>(), kind));
        }
    }

    const std::string& m_Source;
    const Json& m_Rows;
    const std::vector<size_t> m_Lines;
    const Json& m_Titles;
    const size_t m_IdColumn;  // past the titles when there is none
    std::vector<Fault> m_Faults;
};

}  // namespace

void CheckTable(const std::string& source, const Bytes& file) {
    const std::string_view text = WithoutByteOrderMark(AsText(file));
    const Json rows = ParseJson(text, source);
    const bool isTable =
        rows.is_array() && !rows.empty() && rows[0].is_array() && std::ranges::all_of(rows[0], IsTitle);
    if (!isTable) return;

    const std::vector<std::string> faults = TableCheck(source, rows, FindRowLines(text)).Run();
    if (!faults.empty()) throw ContentError("{0}", Join(faults, "\n"));
}

}  // namespace pack
