/*
 * Loads content files through the loader registered for their suffix and keeps the results by
 * path, so that later requests get the same objects. LoadMatch and LoadAt go through LoadFile,
 * which calls RunLoader when a path is new or has lost an asset. A loader may ask for further
 * files while it runs, so RunLoader can be entered again before it returns; m_Loading stops
 * circles, and the depth counted over all stores stops long chains. FindMatches and LoadAt pick
 * files by lower-case path and declared kinds, before those files are loaded.
 */
#include "platform/assets/asset_store.h"

#include <algorithm>

#include "platform/assets/asset_type.h"
#include "platform/base/error.h"
#include "platform/base/scope_exit.h"
#include "platform/base/single.h"
#include "platform/base/strings.h"
#include "platform/scene/asset.h"

namespace engine {
namespace {

// The tail must begin at a folder boundary: "icons/sword" fits "ui/icons/sword", where the
// character at 14 - 11 - 1 = 2 is a slash, but not "myicons/sword". Equal sizes are settled first,
// as the index would wrap below zero.
bool EndsWithSegments(std::string_view path, std::string_view tail) {
    return path.ends_with(tail) && (path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/');
}

bool AreAllAlive(const std::vector<NamedAsset>& assets) {
    return std::ranges::all_of(assets, [](const NamedAsset& asset) { return static_cast<bool>(asset.object); });
}

// Counted over every store, as a chain may pass from bundle to bundle.
int nestedLoads = 0;
bool isRefusingLongChain = false;
const ClassState kNestingState(nestedLoads, isRefusingLongChain);

/// What each link of a chain that is too long fails with on the way back up: the same short text at every link, so
/// that the message does not grow with the chain.
constexpr std::string_view kLinkOfLongChain = "a file that it loads begins too long a chain";

}  // namespace

bool AssetStore::IsRefusingLongChain() {
    return isRefusingLongChain;
}

std::vector<NamedAsset> AssetStore::LoadFile(const std::string& path) {
    const auto known = m_Loaded.find(path);
    // The entry is made only after the loader has succeeded, so a failed load leaves nothing
    // behind and the next request tries again.
    if (known == m_Loaded.end()) return m_Loaded.emplace(path, RunLoader(path)).first->second;

    std::vector<NamedAsset>& assets = known->second;
    if (AreAllAlive(assets)) return assets;
    const std::vector<NamedAsset> fresh = RunLoader(path);
    assets.resize(fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) {
        // A living asset keeps its place, as others may hold it already; only the gaps are filled
        // from the second load, matched by position.
        if (assets[i].object) {
            m_Spares.push_back(fresh[i].object);
        } else {
            assets[i] = fresh[i];
        }
    }
    return assets;
}

std::vector<NamedAsset> AssetStore::RunLoader(const std::string& path) {
    const AssetType* type = AssetType::Of(path);
    if (!type) throw ContentError("{0}: files of this type cannot be loaded", SourceOf(path));
    // A file enters m_Loaded only once its load is over, so a circle of references leads back here
    // and would otherwise recurse. A circle through another store is caught too, when it returns
    // to this one.
    if (std::ranges::count(m_Loading, path)) throw ContentError("{0} refers back to itself", SourceOf(path));
    // A refusal that some loader took in and went on from is over.
    if (nestedLoads == 0) isRefusingLongChain = false;
    if (nestedLoads == kMostNestedLoads) {
        isRefusingLongChain = true;
        throw ContentError(kLinkOfLongChain);
    }
    m_Loading.push_back(path);
    ++nestedLoads;
    // Runs after the catch block below, so nestedLoads still counts this load there.
    const ScopeExit done([this] {
        m_Loading.pop_back();
        --nestedLoads;
    });

    try {
        AssetFile file(*this, path, ReadForLoader(path));
        type->load(file);
        return file.TakeAssets();
    } catch (const std::exception& error) {
        // With an outer load still running, the short text is passed up and the flag stays set. At
        // a count of 1 this is the outermost load, whose path begins the chain, so it clears the
        // flag and writes the full message.
        if (isRefusingLongChain && nestedLoads > 1) throw ContentError(kLinkOfLongChain);
        if (std::exchange(isRefusingLongChain, false)) {
            throw ContentError(
                "{0}: it begins a chain of more than {1} files that each load the next, such as templates that each "
                "copy another; no load may nest deeper",
                SourceOf(path), kMostNestedLoads);
        }
        // A message that names this file already, such as "... is missing" from RequireFile, goes
        // on without a second prefix.
        if (Contains(error.what(), SourceOf(path))) throw ContentError(error.what());
        throw ContentError("{0}: {1}", SourceOf(path), error.what());
    }
}

Bytes AssetStore::RequireFile(const std::string& path, AssetFile::Purpose purpose) {
    auto bytes = ReadFile(path, purpose);
    if (!bytes) throw ContentError("{0} is missing", SourceOf(path));
    return std::move(*bytes);
}

Bytes AssetStore::ReadForLoader(const std::string& path) {
    return RequireFile(path, AssetFile::Purpose::Load);
}

Bytes AssetStore::Bake(const std::string& path) {
    constexpr auto kPurpose = AssetFile::Purpose::Bake;
    // The path must have a registered type, since the result of Of is not checked; RunLoader makes
    // sure of that before it calls ReadForLoader.
    const AssetType::Baker bake = AssetType::Of(path)->bake;
    if (!bake) return RequireFile(path, kPurpose);
    AssetFile source(*this, path, RequireFile(path, kPurpose), kPurpose);
    return bake(source);
}

const std::vector<AssetStore::File>& AssetStore::AllFiles() {
    if (!m_Files) {
        m_Files.emplace();
        for (const std::string& path : ListFiles()) {
            // Files without a registered type are left out, which is why FindMatches and LoadAt
            // can dereference AssetType::Of for every entry.
            if (AssetType::Of(path)) m_Files->push_back({path, ToLower(path), ToLower(AssetType::WithoutSuffix(path))});
        }
    }
    return *m_Files;
}

std::vector<AssetStore::Match> AssetStore::FindMatches(const AssetReference& reference, const AssetFile& referrer) {
    const std::string_view target = reference.target;
    const size_t slash = target.rfind('/');

    // Lower is better: a file's main class beats its others, and a whole path beats the end of one.
    std::map<int, std::vector<Match>> matchesByRank;
    const auto consider = [&](const File& file, std::string_view fileName, std::string_view assetName) {
        if (!EndsWithSegments(file.lowerStem, fileName) && !EndsWithSegments(file.lowerPath, fileName)) return;
        const AssetType& type = *AssetType::Of(file.path);
        // The kinds come from the file's type alone, so a file can match here and still turn out
        // in LoadMatch to hold no such asset.
        if (!type.CanGive(reference.kind) || SourceOf(file.path) == referrer.GetSource()) return;
        const bool isWholePath = fileName == file.lowerStem || fileName == file.lowerPath;
        // Gives 0 for main class and whole path, 1 for main class and path end, 2 for another
        // class and whole path, 3 for another class and path end.
        const int rank = (type.MainlyGives(reference.kind) ? 0 : 2) + (isWholePath ? 0 : 1);
        matchesByRank[rank].push_back({file.path, std::string(assetName)});
    };
    for (const File& file : AllFiles()) {
        consider(file, target, {});
        // "hero/walk" may be a file of that name or the asset "walk" in the file "hero"; both
        // readings are ranked alike.
        if (slash != std::string_view::npos) consider(file, target.substr(0, slash), target.substr(slash + 1));
    }
    return matchesByRank.empty() ? std::vector<Match>() : matchesByRank.begin()->second;
}

Ref<Object> AssetStore::LoadMatch(const Match& match, const AssetReference& reference) {
    for (const auto& [name, object] : LoadFile(match.path)) {
        const bool hasName = match.assetName.empty() || EqualsIgnoreCase(name, match.assetName);
        if (hasName && reference.kind.accepts(*object)) return object;
    }
    throw ContentError("{0} holds no {1}", SourceOf(match.path), reference.Describe());
}

std::vector<NamedAsset> AssetStore::LoadAt(std::string_view path, ObjectKind kind, bool includeFolder) {
    const std::string stem = ToLower(path);
    // The slash keeps "ui" from taking in "uikit/panel". An empty path stays empty, and as a
    // prefix it then fits every file.
    const std::string folder = stem.empty() || stem.ends_with('/') ? stem : stem + "/";
    std::vector<NamedAsset> assets;
    for (const File& file : AllFiles()) {
        const bool isAtPath = file.lowerStem == stem || (includeFolder && file.lowerStem.starts_with(folder));
        if (!isAtPath || !AssetType::Of(file.path)->CanGive(kind)) continue;
        for (const NamedAsset& asset : LoadFile(file.path)) {
            if (kind.accepts(*asset.object)) assets.push_back(asset);
        }
    }
    return assets;
}

void AssetStore::ReleaseAssets(bool destroy) {
    // Both containers are emptied before any object is destroyed, so the loops run over locals and
    // the store already counts as having nothing loaded.
    const auto loaded = std::exchange(m_Loaded, {});
    const auto spares = std::exchange(m_Spares, {});
    if (!destroy) return;
    for (const auto& [path, assets] : loaded) {
        for (const NamedAsset& asset : assets) DestroyImmediate(asset.object);
    }
    for (const Ref<Object>& spare : spares) DestroyImmediate(spare);
}

int AssetStore::UnloadUnused() {
    // Plain pointers do not count as uses, and stay readable until the frame's end.
    std::vector<std::pair<Ref<Object>*, Object*>> lent;
    for (auto& [path, assets] : m_Loaded) {
        // The handles point into m_Loaded, so its entries must stay where they are until the loop
        // below has put the survivors back.
        for (NamedAsset& asset : assets) lent.emplace_back(&asset.object, std::exchange(asset.object, nullptr).Get());
    }
    m_Spares.clear();

    const int count = UnloadUnusedAssets();
    for (const auto& [handle, object] : lent) {
        // A destroyed asset leaves its handle null, which makes LoadFile run the loader again at
        // the next request.
        if (object && !object->IsDestroyed()) *handle = object;
    }
    return count;
}

}  // namespace engine
