/*
 * Turns layer names into signed places around "Default" and back, through one shared table that a
 * new definition replaces whole.
 */
#include "platform/render/renderers/sorting_layers.h"

#include "platform/base/single.h"

namespace engine::SortingLayers {
namespace {

struct Table {
    std::vector<std::string> names = {std::string(kDefault)};
    int defaultIndex = 0;
};

}  // namespace

void Define(std::vector<std::string> names) {
    if (std::ranges::find(names, kDefault) == names.end()) names.emplace(names.begin(), kDefault);
    // With {"Back", "Default", "Front"} this is 1, so "Back" gets the value -1 and "Front" gets 1.
    const auto defaultIndex = static_cast<int>(std::ranges::find(names, kDefault) - names.begin());
    Single<Table>() = {std::move(names), defaultIndex};
}

int ValueOf(std::string_view name) {
    const Table& table = Single<Table>();
    const auto found = std::ranges::find(table.names, name);
    return found == table.names.end() ? 0 : static_cast<int>(found - table.names.begin()) - table.defaultIndex;
}

std::string NameOf(int value) {
    const Table& table = Single<Table>();
    // Widened first, since a value near the largest int would overflow when the index is added.
    const std::int64_t index = static_cast<std::int64_t>(value) + table.defaultIndex;
    return index >= 0 && index < std::ssize(table.names) ? table.names[index] : std::string(kDefault);
}

}  // namespace engine::SortingLayers
