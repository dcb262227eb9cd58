/*
 * Translates between layer names, numbers and masks through one process-wide table of 32 names.
 * Lookups read what `LayerNames` writes, so a game's own name resolves only once its `LayerNames`
 * is constructed.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = {"Default", "TransparentFX", "Ignore Raycast",
                                                            "",        "Water",         "UI"};
    return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    // An empty name must not count as found: it would match the first unnamed slot, 3 in the
    // initial table.
    return name.empty() || found == Names().end() ? -1 : static_cast<int>(found - Names().begin());
}

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < kCount ? Names()[layer] : "";
}

LayerNames::LayerNames(std::initializer_list<Entry> entries) {
    // `at` throws for a layer outside 0 to 31.
    for (const Entry& entry : entries) Names().at(entry.layer) = entry.name;
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // An unknown name adds no bit. With the initial names, {"Water", "UI"} gives 16 | 32 = 48.
    for (const std::string_view name : names) mask |= OfLayer(Layers::NameToLayer(name));
    return mask;
}

}  // namespace engine
