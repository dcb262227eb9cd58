#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// The 32 layers that cameras, lights and casts select objects by.
namespace Layers {

inline constexpr int kCount = 32;
inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRaycast = 2;
inline constexpr int kUI = 5;

/// -1 for an unknown name.
int NameToLayer(std::string_view name);
/// Empty for a layer without a name.
std::string LayerToName(int layer);

}  // namespace Layers

/// Names layers for the whole process. The game defines one of these at file scope.
struct LayerNames {
    struct Entry {
        int layer;
        std::string_view name;
    };

    LayerNames(std::initializer_list<Entry> entries);
};

/// A set of layers. In content it is a number, or a list of names and layer numbers.
struct LayerMask {
    int value = 0;

    constexpr LayerMask(int value = 0) : value(value) {}
    constexpr operator int() const { return value; }

    static constexpr LayerMask Everything() { return ~0; }
    /// Empty for a layer outside the 32, such as the -1 of an unknown name.
    static constexpr LayerMask OfLayer(int layer) { return layer >= 0 && layer < Layers::kCount ? 1 << layer : 0; }
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    constexpr bool Has(int layer) const { return (value & OfLayer(layer)) != 0; }
};

}  // namespace engine
