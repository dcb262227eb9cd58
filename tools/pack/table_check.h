#pragma once

#include <string>

#include "platform/base/bytes.h"

namespace pack {

/// Checks a data table as the client and the scripts will read it: no title comes twice, every row has a cell for each
/// title, ids are whole numbers (or texts in every row) and none comes twice, and no object or array stands in a
/// column of plain values. Throws `ContentError` with a line for each fault, named `source:line:` by the line where its
/// row begins. A JSON file that does not begin as a table, with an array of titles, is left alone.
void CheckTable(const std::string& source, const engine::Bytes& file);

}  // namespace pack
