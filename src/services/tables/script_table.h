#pragma once

#include <string_view>

#include "platform/script/lua_state.h"

/// A data table as scripts read it: a Lua table of its rows by their ids, each row a Lua table from column title to
/// cell, without its empty cells. A script that reads a column which the table does not have gets nil, as from an empty
/// cell, and is logged once for each table and column, with the table's file and the script's place.
namespace ScriptTable {

/// `name` is the table's, such as "normal/TownNpc". Nil, after logging, for a text that is no table; a row without an
/// id is left out. Throws for a row that cannot be read.
engine::LuaValue Make(engine::LuaState& state, std::string_view text, std::string_view name);

}  // namespace ScriptTable
