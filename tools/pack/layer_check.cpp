/*
 * Compares the column titles of the two topmost layers of each table that several content folders
 * hold, and words a warning for each title that the upper one lacks.
 */
#include "pack/layer_check.h"

#include <algorithm>

#include "pack/content.h"
#include "pack/table_check.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"

using namespace engine;
namespace fs = std::filesystem;

namespace pack {
namespace {

constexpr std::string_view kTablesFolder = "tables";
constexpr std::string_view kTableSuffix = ".json";

}  // namespace

std::vector<std::string> FindLostColumns(const ContentFolders& content) {
    std::vector<std::string> warnings;
    for (const auto& [path, layers] : ListLayeredFiles(content, kTablesFolder)) {
        // The suffix is compared in lower case, so "Item.JSON" counts as a table too.
        if (layers.size() < 2 || !ToLower(path).ends_with(kTableSuffix)) continue;
        // With three layers, the third is held against the second alone; a column that only the
        // first has gives no warning.
        const SourceFile& upper = layers.back();
        const SourceFile& under = layers[layers.size() - 2];
        const std::optional<TableTitles> upperTitles = ReadTitles(upper.Read());
        const std::optional<TableTitles> underTitles = ReadTitles(under.Read());
        // Without titles on both sides there is nothing to compare, so the table is passed over.
        if (!upperTitles || !underTitles) continue;
        for (const std::string& title : underTitles->names) {
            if (std::ranges::count(upperTitles->names, title)) continue;
            warnings.push_back(Format(
                "{0}:{1}: warning: the table lacks the column \"{2}\", which {3} under it has; a "
                "script that reads that column gets nil",
                upper.folder / kTablesFolder / path, upperTitles->line, title, under.folder / kTablesFolder / path));
        }
    }
    return warnings;
}

}  // namespace pack
