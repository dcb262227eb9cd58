/*
 * Serves the files embedded in the program as an asset store. Static Embedded objects fill a
 * shared table of path and content, from which Find, List and ReadFile answer. References are
 * resolved by TryResolve, which hands the search and the load to the base class; Resolve turns its
 * null into a fault.
 */
#include "platform/assets/builtin_files.h"

#include "platform/base/error.h"

namespace engine {
namespace {

std::map<std::string_view, std::string_view>& Contents() {
    static std::map<std::string_view, std::string_view> contents;
    return contents;
}

}  // namespace

// The table holds views, not copies, so the path and the content must outlive it.
BuiltinFiles::Embedded::Embedded(std::string_view path, std::string_view content) {
    if (!Contents().emplace(path, content).second) throw Error("two libraries embed {0}", path);
}

std::optional<std::string_view> BuiltinFiles::Find(std::string_view path) {
    const auto found = Contents().find(path);
    return found == Contents().end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> BuiltinFiles::List(std::string_view prefix) {
    std::vector<std::string> paths;
    for (const auto& [path, content] : Contents()) {
        if (path.starts_with(prefix)) paths.emplace_back(path);
    }
    return paths;
}

std::string BuiltinFiles::SourceOf(const std::string& path) const {
    return Format("{0}:{1}", AssetReference::kBuiltIn, path);
}

std::optional<Bytes> BuiltinFiles::ReadFile(const std::string& path, AssetFile::Purpose) {
    const auto content = Find(path);
    return content ? std::optional(ToBytes(*content)) : std::nullopt;
}

Ref<Object> BuiltinFiles::Resolve(const AssetReference& reference, const AssetFile& referrer) {
    if (const Ref<Object> asset = TryResolve(reference, referrer)) return asset;
    throw ContentError("there is no {0}", reference.Describe());
}

Ref<Object> BuiltinFiles::TryResolve(const AssetReference& reference, const AssetFile& referrer) {
    // A reference that names some other bundle ends here, before any file is considered.
    if (!reference.Allows(AssetReference::kBuiltIn)) return nullptr;
    const std::vector<Match> matches = FindMatches(reference, referrer);
    // When several files tie, the first is taken without complaint. Null means that no file fits;
    // a file that fits but fails to load, or lacks the asset, still throws.
    return matches.empty() ? nullptr : LoadMatch(matches.front(), reference);
}

}  // namespace engine
