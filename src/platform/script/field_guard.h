#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/script/handles.h"

namespace engine {

/// Told of a field that a script read, and of the script's place: "Town/People:64", or "?" outside scripts.
using MissingFieldReport = std::function<void(const std::string& field, const std::string& place)>;

/// Makes `records`, tables of named fields such as the rows of a data table, tell `report` of a script that reads a
/// field that is not among `fields`. The read still gives nil. A field among `fields` that a record leaves out, such as
/// an empty cell, gives nil without a word. The records must belong to one state and have no metatable of their own.
void GuardFields(const std::vector<LuaTable>& records, std::vector<std::string> fields, MissingFieldReport report);

}  // namespace engine
