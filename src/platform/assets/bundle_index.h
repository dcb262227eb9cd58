#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The entry of a bundle that says what it holds. It is text, a line for each fact, because a bundle may list
/// thousands of assets and is opened within a frame. The fields are views into the text or into the packer's strings.
struct BundleIndex {
    /// An asset or a scene, and the file it comes from, whose suffix gives its type.
    struct Item {
        std::string_view name;
        std::string_view path;
    };

    static constexpr const char* kEntryName = ".index";

    /// Throws `ContentError`.
    static BundleIndex Parse(std::string_view text);
    /// Throws `ContentError` on a name with a tab or a line break.
    std::string ToText() const;

    std::string_view name;
    std::vector<std::string_view> dependencies;
    std::vector<Item> scenes;
    std::vector<Item> assets;
};

}  // namespace engine
