#include "pack/table_check.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>

#include "platform/base/error.h"
#include "platform/base/json.h"
#include "platform/base/strings.h"

using namespace engine;

namespace pack {
namespace {

constexpr std::string_view kIdTitle = "id";

/// Where a row of the document's outer array begins, and the text of each of its cells as it is written.
struct RowLayout {
    size_t line;
    std::vector<std::string_view> cells;  // empty for a row that is no array
};

/// Reads the layout that the parsed document no longer has: the parser takes `99999999999999999999` as 1e+20.
std::vector<RowLayout> FindRowLayouts(std::string_view text) {
    std::vector<RowLayout> rows;
    size_t line = 1;
    int depth = 0;
    bool isInText = false;
    bool isEscaped = false;
    bool awaitsRow = false;
    bool isArrayRow = false;
    std::optional<size_t> cellStart;
    size_t cellEnd = 0;
    const auto endCell = [&] {
        if (cellStart && isArrayRow) rows.back().cells.push_back(text.substr(*cellStart, cellEnd - *cellStart));
        cellStart.reset();
    };
    for (size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter == '\n') ++line;
        if (isInText) {
            if (isEscaped) {
                isEscaped = false;
            } else if (letter == '\\') {
                isEscaped = true;
            } else if (letter == '"') {
                isInText = false;
                cellEnd = at + 1;
            }
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(letter))) continue;
        if (depth == 1 && letter == ',') awaitsRow = true;
        if (depth == 1 && awaitsRow && letter != ',' && letter != ']') {
            rows.push_back({line, {}});
            awaitsRow = false;
            isArrayRow = letter == '[';
        }
        if (depth == 2 && (letter == ',' || letter == ']')) {
            endCell();
        } else if (depth >= 2) {
            if (!cellStart) cellStart = at;
            cellEnd = at + 1;
        }
        if (letter == '"') isInText = true;
        if (letter == '[' || letter == '{') ++depth;
        if (letter == ']' || letter == '}') --depth;
        if (depth == 1 && letter == '[' && rows.empty()) awaitsRow = true;
    }
    return rows;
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
    // One past the signed 64 bits is held unsigned, and would wrap as a signed one.
    if (cell.is_number_unsigned()) return cell.get<std::uint64_t>() <= INT32_MAX;
    if (!cell.is_number_integer()) return false;
    const auto number = cell.get<std::int64_t>();
    return number >= INT32_MIN && number <= INT32_MAX;
}

bool IsTable(const Json& rows) {
    return rows.is_array() && !rows.empty() && rows[0].is_array() && std::ranges::all_of(rows[0], IsTitle);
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
    TableCheck(const std::string& source, const Json& rows, std::vector<RowLayout> layouts)
        : m_Source(source),
          m_Rows(rows),
          m_Layouts(std::move(layouts)),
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
                                TextOfCell(row, m_IdColumn)));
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
    size_t LineOf(size_t row) const { return row < m_Layouts.size() ? m_Layouts[row].line : 0; }

    /// As the table's author wrote it.
    std::string TextOfCell(size_t row, size_t column) const {
        const bool isLaidOut = row < m_Layouts.size() && m_Layouts[row].cells.size() == m_Rows[row].size();
        return isLaidOut ? std::string(m_Layouts[row].cells[column]) : ToJsonText(m_Rows[row][column]);
    }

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
                // The cells of a row without one for each title may stand in the columns after their own.
                if (!m_Rows[row].is_array() || m_Rows[row].size() != m_Titles.size()) continue;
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
    const std::vector<RowLayout> m_Layouts;
    const Json& m_Titles;
    const size_t m_IdColumn;  // past the titles when there is none
    std::vector<Fault> m_Faults;
};

/// A table is an array whose first row is an array of titles. Other JSON is not read into a document, which may take
/// many times the memory of its text.
bool MayBeTable(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t outer = text.find_first_not_of(kSpace);
    if (outer == std::string_view::npos || text[outer] != '[') return false;
    const size_t firstRow = text.find_first_not_of(kSpace, outer + 1);
    return firstRow != std::string_view::npos && text[firstRow] == '[';
}

}  // namespace

std::vector<std::string> FindTableFaults(const std::string& source, const Bytes& file) {
    const std::string_view text = WithoutByteOrderMark(AsText(file));
    if (!MayBeTable(text)) return {};
    const Json rows = ParseJson(text, source);
    if (!IsTable(rows)) return {};
    return TableCheck(source, rows, FindRowLayouts(text)).Run();
}

std::optional<TableTitles> ReadTitles(const Bytes& file) {
    const std::string_view text = WithoutByteOrderMark(AsText(file));
    Json rows;
    try {
        rows = ParseJson(text, "a table");
    } catch (const FormatError&) {
        return std::nullopt;
    }
    if (!IsTable(rows)) return std::nullopt;
    TableTitles titles{.names = {}, .line = FindRowLayouts(text).front().line};
    for (const Json& title : rows[0]) {
        if (title.is_string()) titles.names.push_back(title.get<std::string>());
    }
    return titles;
}

}  // namespace pack
