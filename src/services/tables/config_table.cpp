/*
 * Keeps a JSON table and serves its rows through one row object that is refilled for each request.
 * `ResetData` checks and takes the document, then collects pointers to its titles and finds the id
 * column; look-ups by id walk the rows and then go by index. Titles and row point into `_datas`,
 * so they have to be renewed whenever it is replaced.
 */
#include "services/tables/config_table.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/log.h"

using namespace engine;

namespace {

constexpr int kAbsentIndex = -2;

}  // namespace

bool ConfigTable::ResetData(Json datas, std::string file) {
    // The row still points at the old cells and the old file, both of which are about to go.
    _row.Clear();
    // A new file object also starts with no faults told. They are remembered by cell address, and
    // new cells may get the addresses of old ones.
    _file = std::make_unique<TableFile>(std::move(file));
    if (!datas.is_array() || datas.empty() || !std::ranges::all_of(datas, &Json::is_array)) {
        throw FormatError("a data table must be an array of arrays that starts with the titles");
    }
    const auto isTitle = [](const Json& title) { return title.is_string() || title.is_null(); };
    if (!std::ranges::all_of(datas[0], isTitle)) throw FormatError("a data table's titles must be texts");
    _datas = std::move(datas);
    _title.clear();
    // Read from `_datas` after the move, so that the pointers refer to the document that is kept.
    // A null title gives a null pointer.
    for (const Json& title : _datas[0]) _title.push_back(title.get_ptr<const std::string*>());
    // A wrong cell count is only logged here. A short row throws when it is used; the surplus
    // cells of a long one are left unread.
    _CheckColCount();

    const auto idTitle =
        std::ranges::find_if(_title, [](const std::string* title) { return title && *title == IdKey; });
    _hasIdColumn = idTitle != _title.end();
    if (!_hasIdColumn) {
        // The rows are in place by now, so a table without an id column can still be read by
        // index, and its faults name the row number instead.
        Log::Error("数据表中没有id列！！{0}", InFile());
        return false;
    }
    _idIndex = idTitle - _title.begin();
    return true;
}

std::string ConfigTable::InFile() const {
    return _file->GetName().empty() ? std::string() : ", in " + _file->GetName();
}

void ConfigTable::_CheckColCount() const {
    const size_t titleCount = _title.size();
    for (size_t row = 1; row < _datas.size(); ++row) {
        if (_datas[row].size() == titleCount) continue;
        Log::Error("表格第{0}行数据出错，标题数：{1}，列数：{2}{3}", row, titleCount, _datas[row].size(), InFile());
    }
}

int ConfigTable::IndexOf(int id) const {
    // Every id is read, so a bad id cell anywhere in the table is found by the first look-up, not by a later one.
    int found = kAbsentIndex;
    // The loop goes on after a match, so the last one wins: with the ids 5, 7, 5, looking up 5
    // gives index 2.
    for (int index = 0; index < Count(); ++index) {
        if (GetId(index) == id) found = index;
    }
    return found;
}

int ConfigTable::GetId(int idx) const {
    // 0 can also be the id of a real row, since a null cell reads as 0.
    if (idx < 0 || idx >= Count()) return 0;
    // Skips the titles: index 0 is element 1 of the document. The messages give this element
    // number, not the index.
    const Json& cells = _datas[idx + 1];
    // Row lengths are not enforced on loading, and indexing a constant JSON array past its end is
    // undefined.
    if (_idIndex >= cells.size()) throw FormatError("table row {0} has no id{1}", idx + 1, InFile());
    try {
        return ConfigRow::ToInt(cells[_idIndex]);
    } catch (const FormatError& error) {
        throw FormatError("{0}{1}, row {2}", error.what(), InFile(), idx + 1);
    }
}

const ConfigRow* ConfigTable::UseRow(int id) const {
    const int index = IndexOf(id);
    // The pointer is to the shared row, so the next row asked for changes what it shows.
    return index < 0 ? nullptr : &UseRowByIndex(index);
}

const ConfigRow& ConfigTable::UseRowByIndex(int idx) const {
    if (idx < 0 || idx >= Count()) throw Error("a table of {0} rows has no row {1}{2}", Count(), idx, InFile());
    const Json& cells = _datas[idx + 1];
    if (cells.size() < _title.size()) {
        throw FormatError("table row {0} has {1} cells for {2} columns{3}", idx + 1, cells.size(), _title.size(),
                          InFile());
    }
    // The order matters: `Clear` would wipe the place that `Locate` sets, and `Add` needs that
    // place to report a title given twice.
    _row.Clear();
    _row.Locate(*_file, _hasIdColumn ? &cells[_idIndex] : nullptr, idx + 1);
    for (size_t column = 0; column < _title.size(); ++column) {
        if (_title[column]) _row.Add(*_title[column], cells[column]);
    }
    return _row;
}

// Refills the shared row like `UseRow`, but the copy it returns is not touched by later calls.
std::optional<Json> ConfigTable::GetRow(int id) const {
    const ConfigRow* row = UseRow(id);
    if (!row) return std::nullopt;
    return std::optional<Json>(std::in_place, row->ToMapping());
}
