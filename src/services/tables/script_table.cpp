/*
 * Parses a table's text through JsonManager and rebuilds it as nested Lua tables, one for each row
 * that has an id. The titles of the first row then go to the field guard with a callback, which
 * logs a missing column through a set that all tables share.
 */
#include "services/tables/script_table.h"

#include <set>

#include "platform/base/log.h"
#include "platform/base/single.h"
#include "platform/script/field_guard.h"
#include "services/tables/json_manager.h"

using namespace engine;

namespace {

// Told once in a run, since a script that reads a column usually reads it in every row and every frame.
std::set<std::pair<std::string, std::string>> toldColumns;
const ClassState kScriptTableState(toldColumns);

void TellMissingColumn(const std::string& file, const std::string& column, const std::string& place) {
    // `emplace` reports false for a pair that is already in the set, so a repeated read ends here
    // without logging.
    if (!toldColumns.emplace(file, column).second) return;
    Log::Error("the table {0} has no column \"{1}\", read at {2}", file, column, place);
}

LuaTable MakeRow(LuaState& state, const Json& cells) {
    LuaTable row = state.NewTable();
    for (const auto& [title, cell] : cells.items()) {
        if (!cell.is_null()) row.Set(title, LuaValue::FromJson(cell));
    }
    return row;
}

}  // namespace

LuaValue ScriptTable::Make(LuaState& state, std::string_view text, std::string_view name) {
    const std::shared_ptr<ConfigTable> table = JsonManager::Parse2Table(text, name);
    if (!table) return {};
    LuaTable rows = state.NewTable();
    std::vector<LuaTable> records;
    std::vector<std::string> titles;
    for (const ConfigRow& row : table->Iterate()) {
        const Json cells = row.ToMapping();
        if (titles.empty()) {
            // Taken before MakeRow drops the nulls and before the id is tested, so even a first
            // row without an id supplies the titles.
            for (const auto& [title, cell] : cells.items()) titles.push_back(title);
        }
        const Json& id = row.Item(ConfigTable::IdKey);
        if (id.is_null()) continue;
        records.push_back(MakeRow(state, cells));
        rows.Set(LuaValue::FromJson(id), records.back());
    }
    const std::string file = table->GetFileName();
    // The callback holds its own copy of the file name, since `table` is let go when Make returns.
    GuardFields(records, std::move(titles), [file](const std::string& column, const std::string& place) {
        TellMissingColumn(file, column, place);
    });
    return rows;
}
