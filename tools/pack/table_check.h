#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/bytes.h"

namespace pack {

/// Checks a data table as the client and the scripts will read it: no title comes twice, every row has a cell for each
/// title, ids are whole numbers (or texts in every row) and none comes twice, and no object or array stands in a
/// column of plain values. Gives a line for each fault, named `source:line:` by the line where its row begins, in the
/// order of their lines. A JSON file that does not begin as a table, with an array of titles, is left alone.
std::vector<std::string> FindTableFaults(const std::string& source, const engine::Bytes& file);

/// The titles of a table and the line where they begin.
struct TableTitles {
    std::vector<std::string> names;
    size_t line;
};

/// None when the file is no table, or no JSON.
std::optional<TableTitles> ReadTitles(const engine::Bytes& file);

}  // namespace pack
