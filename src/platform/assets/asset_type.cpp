/*
 * Keeps one table from file suffix to asset type and answers from it which type a path has and
 * which classes that type can give. Types enter themselves in their constructor, so the table is
 * complete only once the static registrations have run. The questions about classes compare type
 * information and need neither the file nor an object.
 */
#include "platform/assets/asset_type.h"

#include <cxxabi.h>

#include <algorithm>
#include <map>

#include "platform/base/error.h"
#include "platform/base/strings.h"

namespace engine {
namespace {

using TypesBySuffix = std::map<std::string, const AssetType*>;

// Made on first use, because registrations in different source files are initialized in no fixed
// order.
TypesBySuffix& Types() {
    static TypesBySuffix types;
    return types;
}

// Dots are tried from left to right, so the first hit is the longest suffix: "hero.template.json"
// is looked up as ".template.json" before ".json". The search starts at 1, so a file named just
// ".png" has no type.
const TypesBySuffix::value_type* FindLongestSuffix(std::string_view path) {
    const std::string name = ToLower(path.substr(path.rfind('/') + 1));
    for (size_t dot = name.find('.', 1); dot != std::string::npos; dot = name.find('.', dot + 1)) {
        if (const auto found = Types().find(name.substr(dot)); found != Types().end()) return &*found;
    }
    return nullptr;
}

/// `dynamic_cast` would need an object, and the question comes up before the file is loaded.
bool IsOrDerivesFrom(const std::type_info& type, const std::type_info& base) {
    if (type == base) return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return IsOrDerivesFrom(*single->__base_type, base);
    }
    // Covers classes with several or virtual bases; a class that is neither this nor the
    // single-base form has no base left to follow.
    const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    if (!multiple) return false;
    return std::ranges::any_of(std::span(multiple->__base_info, multiple->__base_count),
                               [&](const auto& parent) { return IsOrDerivesFrom(*parent.__base_type, base); });
}

}  // namespace

AssetType::AssetType(std::vector<ObjectKind> kinds, const std::vector<std::string>& suffixes, Loader load, Baker bake)
    : load(load), bake(bake), m_Kinds(std::move(kinds)) {
    for (const std::string& suffix : suffixes) {
        // The table keeps a plain pointer to this object, so a type must live as long as paths are
        // looked up.
        if (!Types().emplace(ToLower(suffix), this).second) throw Error("two asset types claim {0}", suffix);
        m_Suffixes.push_back(ToLower(suffix));
    }
    std::ranges::sort(m_Suffixes);
}

const AssetType* AssetType::Of(std::string_view path) {
    const auto* entry = FindLongestSuffix(path);
    return entry ? entry->second : nullptr;
}

std::string_view AssetType::WithoutSuffix(std::string_view path) {
    if (const auto* entry = FindLongestSuffix(path)) path.remove_suffix(entry->first.size());
    return path;
}

bool AssetType::CanGive(ObjectKind kind) const {
    // A request for a base class is met by a type that gives a class derived from it, but not the
    // other way round.
    return std::ranges::any_of(m_Kinds, [&](ObjectKind given) { return IsOrDerivesFrom(*given.type, *kind.type); });
}

bool AssetType::MainlyGives(ObjectKind kind) const {
    // A type may be registered without kinds, as scene files are; it then gives nothing, here and
    // in CanGive.
    return !m_Kinds.empty() && IsOrDerivesFrom(*m_Kinds.front().type, *kind.type);
}

}  // namespace engine
