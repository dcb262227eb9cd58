/*
 * Writes and reads the text that lists a bundle's contents, one fact to a line with its values
 * parted by tabs. Parse consumes the text from the front through Cut, and ToText builds it through
 * AppendLine in the layout that Parse expects. The header and the name must come first; the other
 * lines may come in any order.
 */
#include "platform/assets/bundle_index.h"

#include "platform/base/error.h"

namespace engine {
namespace {

constexpr std::string_view kHeader = "orvo bundle 1";
constexpr std::string_view kName = "name";
constexpr std::string_view kDependency = "needs";
constexpr std::string_view kScene = "scene";
constexpr std::string_view kAsset = "asset";

/// Takes the text before the separator off the front.
std::string_view Cut(std::string_view& text, char separator) {
    const size_t end = text.find(separator);
    // An empty piece counts as damage just like a missing separator, so the last line needs its
    // line break too.
    if (end == 0 || end == std::string_view::npos) throw ContentError("the bundle's index is damaged");
    const std::string_view piece = text.substr(0, end);
    text.remove_prefix(end + 1);
    return piece;
}

void AppendLine(std::string& text, std::string_view fact, std::initializer_list<std::string_view> values) {
    text += fact;
    for (const std::string_view value : values) {
        // There is no escaping, so a tab or line break within a value would be read back as the
        // end of a field.
        if (value.find_first_of("\t\n") != std::string_view::npos) {
            throw ContentError("the name \"{0}\" has a tab or a line break", value);
        }
        text.append("\t").append(value);
    }
    text += '\n';
}

}  // namespace

BundleIndex BundleIndex::Parse(std::string_view text) {
    // The operands run in order, so the header line is gone before the word in front of the name
    // is cut.
    if (Cut(text, '\n') != kHeader || Cut(text, '\t') != kName) throw ContentError("the bundle's format is unknown");
    BundleIndex index{.name = Cut(text, '\n')};
    while (!text.empty()) {
        const std::string_view fact = Cut(text, '\t');
        if (fact == kAsset || fact == kScene) {
            // Braced initializers are evaluated from left to right, so the name is cut before the
            // path: "asset", tab, "sword", tab, "ui/sword.png".
            const Item item{.name = Cut(text, '\t'), .path = Cut(text, '\n')};
            (fact == kAsset ? index.assets : index.scenes).push_back(item);
        } else if (fact == kDependency) {
            index.dependencies.push_back(Cut(text, '\n'));
        } else {
            throw ContentError("the bundle's index is damaged");
        }
    }
    return index;
}

std::string BundleIndex::ToText() const {
    std::string text;
    AppendLine(text, kHeader, {});
    AppendLine(text, kName, {name});
    for (const std::string_view dependency : dependencies) AppendLine(text, kDependency, {dependency});
    for (const Item& scene : scenes) AppendLine(text, kScene, {scene.name, scene.path});
    for (const Item& asset : assets) AppendLine(text, kAsset, {asset.name, asset.path});
    return text;
}

}  // namespace engine
