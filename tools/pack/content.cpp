/*
 * Sorts the files of the layered content folders into named bundles and finds which file a
 * reference means. The constructor does the sorting in a fixed order: the layout checks come
 * first, then resources, scripts, tables and bundles are added, and the template table comes last,
 * since it is made from what all the bundles hold. Scripts, tables and bundle files reach their
 * bundle through `Claim`, which keeps one source folder to a name, while packaged resources go
 * straight into their own bundle. Where several content folders have the same path, the last one
 * wins. `Find` then searches the finished bundles in stages and stops at the first stage that has
 * a match.
 */
#include "pack/content.h"

#include <algorithm>
#include <set>

#include "pack/content_walk.h"
#include "pack/faults.h"
#include "pack/lua_syntax.h"
#include "platform/assets/asset_type.h"
#include "platform/assets/bundle_names.h"
#include "platform/assets/object_files.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/os/files.h"

using namespace engine;
namespace fs = std::filesystem;

namespace pack {
namespace {

// All six are allowed and walked for faults, but only the first four are sorted into bundles here.
constexpr std::array kTopFolders = {"scripts", "tables", "bundles", "resources", "package", "mirror"};
constexpr std::string_view kScriptStem = "lua";
constexpr std::string_view kWideScriptPostfix = "_64";
constexpr std::string_view kTableStemPrefix = "lua_config_";
constexpr std::string_view kClientTablesStem = "lua_config_client";
constexpr const char* kTemplateTableFile = "PrefabDict.json";
constexpr std::array<std::string_view, 2> kModelSuffixes = {".gltf", ".glb"};

bool IsModel(std::string_view lowerPath) {
    return std::ranges::any_of(kModelSuffixes, [&](std::string_view suffix) { return lowerPath.ends_with(suffix); });
}
constexpr const char* kPlainJson = "x.json";  // of the type of a table

bool IsHidden(const fs::path& relative) {
    return std::ranges::any_of(relative, [](const fs::path& part) { return part.native().starts_with('.'); });
}

/// Bundle names become parts of web addresses as they stand.
bool IsPlainName(std::string_view name, std::string_view punctuation) {
    // The letter is taken as unsigned because `std::isalnum` is undefined for negative values,
    // which the bytes of a non-ASCII name may have as plain `char`.
    const auto isPlain = [&](unsigned char letter) {
        return std::isalnum(letter) || punctuation.find(static_cast<char>(letter)) != std::string_view::npos;
    };
    // `all_of` is true of an empty range, so the empty name has to be refused separately.
    return !name.empty() && std::ranges::all_of(name, isPlain);
}

std::string TopFolderNames() {
    return Join({kTopFolders.begin(), kTopFolders.end()}, ", ");
}

// Throws at the first folder that does not belong. Files at the root are left to `FindLooseFiles`,
// which gathers all of them before anything is thrown.
void CheckTopFolders(const fs::path& content) {
    if (!Files::FolderExists(content)) throw ContentError("there is no folder {0}", content);
    for (const fs::path& folder : Files::ListFolders(content)) {
        const std::string name = folder.filename();
        if (IsHidden(name) || std::ranges::count(kTopFolders, name)) continue;
        throw ContentError("{0}: a content folder holds only {1}", content / name, TopFolderNames());
    }
}

std::string NameWithoutSuffix(const fs::path& path) {
    return std::string(AssetType::WithoutSuffix(path.filename().native()));
}

bool IsScene(const fs::path& path) {
    return ToLower(path.filename().native()).ends_with(kSceneSuffix);
}

std::string SceneHome(const fs::path& scene) {
    return Format("bundles/{0}/, as the client asks for a scene from the bundle of its own name, or in resources/",
                  NameWithoutSuffix(scene));
}

/// Where the client would read a file of this kind from, for one that lies where it reads nothing.
std::string WhereItBelongs(const fs::path& file) {
    const std::string name = ToLower(file.filename().native());
    if (IsLuaScript(name)) return "a script belongs in scripts/";
    if (IsScene(name)) return "a scene belongs in " + SceneHome(file);
    const AssetType* type = AssetType::Of(name);
    // Asked before the general case below, because a table has a known asset type too and would
    // otherwise be sent to bundles/.
    if (type && type == AssetType::Of(kPlainJson)) return "a table belongs in a folder of tables/";
    if (type) return "an asset belongs in a folder of bundles/, or in resources/";
    return "keep a file that the game does not use outside the content folder";
}

/// The client reads nothing at a content folder's root, so a file there would be left out without a word; so would a
/// link that leads nowhere, or a pipe.
std::vector<std::string> FindLooseFiles(const fs::path& content) {
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator entry(content, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        // A separate error, so that one entry that cannot be examined does not end the loop, whose
        // condition looks at `error`. `is_directory` is false on failure, so such an entry is kept
        // and reported.
        std::error_code unreadable;
        if (!IsHidden(entry->path().filename()) && !entry->is_directory(unreadable)) entries.push_back(entry->path());
    }
    if (error) throw ContentError("cannot list {0}: {1}", content, error.message());
    // The order of a directory listing is unspecified; sorting makes the messages come out alike
    // on each run.
    std::ranges::sort(entries);

    std::vector<std::string> faults;
    for (const fs::path& entry : entries) {
        std::error_code unreadable;
        // This follows links, so a link to a regular file is told as a loose file. The next branch
        // uses `symlink_status` to see the link itself.
        if (fs::is_regular_file(entry, unreadable)) {
            faults.push_back(Format("{0}: a content folder holds files only in its folders {1}; {2}", entry,
                                    TopFolderNames(), WhereItBelongs(entry)));
        } else if (fs::is_symlink(fs::symlink_status(entry, unreadable))) {
            faults.push_back(
                Format("{0}: the link to {1} leads nowhere, and a content folder holds files only in "
                       "its folders {2}",
                       entry, fs::read_symlink(entry, unreadable), TopFolderNames()));
        } else {
            faults.push_back(Format("{0}: it is neither a file nor a folder, so it cannot be packed", entry));
        }
    }
    return faults;
}

/// A scene that the client would never find. Those of the packaged resources load by their name from anywhere.
void CheckScenePlace(const fs::path& path, std::string_view stem, const fs::path& source) {
    // `stem` must be in lower case already, as only the scene's name is folded here. For bundles/
    // it is the whole folder path: a scene called Harbour passes in bundles/harbour/, but in
    // bundles/levels/harbour/ it is compared with "levels/harbour" and refused.
    if (!IsScene(path) || ToLower(NameWithoutSuffix(path)) == stem) return;
    throw ContentError("{0}: the scene belongs in {1}", source, SceneHome(path));
}

}  // namespace

Bytes SourceFile::Read() const {
    return Files::Read(file);
}

std::map<std::string, std::vector<SourceFile>> ListLayeredFiles(const ContentFolders& content, std::string_view top) {
    std::map<std::string, std::vector<SourceFile>> files;
    // `ListLayers` throws when the walk finds faults, so each caller of the three listing
    // functions may get a `ContentError`.
    for (const auto& [path, folders] : ListLayers(content, top)) {
        for (const fs::path& folder : folders) files[path].push_back({folder / top / path, folder});
    }
    return files;
}

std::map<std::string, SourceFile> ListSources(const ContentFolders& content, std::string_view top) {
    std::map<std::string, SourceFile> files;
    // A path is listed only together with a folder that has it, so `layers` is not empty and
    // `back()` is the last content folder with the file.
    for (auto& [path, layers] : ListLayeredFiles(content, top)) files.emplace(path, std::move(layers.back()));
    return files;
}

// Holds the bytes of the whole folder in memory at once, unlike `ListSources`, which gives only
// the places to read from.
FileSet ReadFolder(const ContentFolders& content, std::string_view top) {
    FileSet files;
    for (const auto& [path, file] : ListSources(content, top)) files.emplace(path, file.Read());
    return files;
}

// `m_Packaged` is given `*this` before `m_Bundles` and `m_LoadChain` are constructed, as members
// are made in the order of their declaration. The constructor of `SourceBundle` must therefore not
// call back into the content.
Content::Content(const ContentFolders& folders)
    : m_Packaged(*this, std::string(AssetReference::kPackaged), "resources") {
    std::ranges::for_each(folders, CheckTopFolders);
    // Loose files and walk faults of all the folders are gathered and thrown together, before the
    // first file is added, so that one run tells them all.
    Faults faults;
    for (const fs::path& folder : folders) faults.Add(FindLooseFiles(folder));
    faults.Add(FindWalkFaults(folders, kTopFolders));
    faults.ThrowIfAny();
    // Packaged resources keep their path with its subfolders as their name. They skip `Claim` and
    // `CheckScenePlace`, so neither bundle naming nor scene placement binds them.
    for (const auto& [path, file] : ListSources(folders, "resources")) m_Packaged.AddSourceFile(path, file);
    for (const auto& [path, file] : ListSources(folders, "scripts")) AddScript(path, file);
    for (const auto& [path, file] : ListSources(folders, "tables"))
        AddToFolderBundle(kTableStemPrefix, "tables", path, file);
    for (const auto& [path, file] : ListSources(folders, "bundles")) AddToFolderBundle({}, "bundles", path, file);
    // Must stay last: it goes through the files of all bundles, and a template added later would
    // be missing from the table.
    AddTemplateTable();
}

// The folder below scripts/ names the bundle, with slashes turned into underscores. For
// Game/UI/Main.lua, `folder` is "/Game/UI" and `stem` is "lua_game_ui"; a script directly in
// scripts/ gets the stem "lua".
void Content::AddScript(const fs::path& path, const SourceFile& file) {
    const std::string folder = path.has_parent_path() ? "/" + path.parent_path().string() : "";
    const std::string stem = ToLower(kScriptStem) + ToLower(ReplaceAll(folder, "/", "_"));
    CheckScenePlace(path, stem, file.folder / "scripts" / path);
    // Each script goes into two bundles, such as lua_game_ui and lua_game_ui_64, under its bare
    // file name. Both are claimed for the same folder, so a folder whose own name leads to the
    // second stem is refused by `Claim`.
    for (const std::string& twin : {stem, stem + std::string(kWideScriptPostfix)}) {
        Claim(BundleNames::Full(twin), "scripts" + folder, file.folder).AddSourceFile(path.filename(), file);
    }
}

// For tables, Items/Food/x.json gives the stem "lua_config_items_food". Without a prefix the
// slashes stay, so Art/Trees@HD/oak.glb gives the stem "art/trees" and the variant "hd".
void Content::AddToFolderBundle(std::string_view stemPrefix, const std::string& top, const fs::path& path,
                                const SourceFile& file) {
    if (!path.has_parent_path())
        throw ContentError("{0}: it belongs in a folder, which names its bundle", file.folder / top / path);
    // Keeps the case of the folder as it is on disk, for messages and for the comparison in
    // `Claim`; only the bundle's name is in lower case.
    const std::string folder = top / path.parent_path();
    const std::vector<std::string> parts = Split(ToLower(path.parent_path().native()), '@');
    const bool hasVariant = parts.size() > 1;
    // The slash is not among the letters allowed in a variant, so a subfolder such as
    // trees@hd/small, whose second part is "hd/small", is refused here.
    if (parts.size() > 2 || (hasVariant && !IsPlainName(parts[1], "_-"))) {
        throw ContentError("{0}: a variant's folder is called NAME@variant and has no subfolders",
                           file.folder / folder);
    }

    const std::string stem = stemPrefix.empty() ? parts[0] : std::string(stemPrefix) + ReplaceAll(parts[0], "/", "_");
    CheckScenePlace(path, stem, file.folder / top / path);
    Claim(BundleNames::Full(stem, hasVariant ? parts[1] : ""), folder, file.folder)
        .AddSourceFile(path.filename(), file);
}

SourceBundle& Content::Claim(const std::string& name, const std::string& folder, const fs::path& origin) {
    const std::string_view stem = BundleNames::Stem(name);
    if (!IsPlainName(stem, "_-/"))
        throw ContentError("{0}: a bundle's name takes only letters, digits, _ and -", origin / folder);
    // `m_Packaged` bears the first of these names itself, so a bundle with that stem could not be
    // told from it.
    if (stem == AssetReference::kPackaged || stem == AssetReference::kBuiltIn) {
        throw ContentError("{0}: the name {1} is reserved", origin / folder, stem);
    }

    // A new name gets an empty pointer from `operator[]`, which the next line fills. The bundle
    // lies on the heap, so its address stays the same as the map grows.
    auto& bundle = m_Bundles[name];
    if (!bundle) bundle = std::make_unique<SourceBundle>(*this, name, folder);
    // Different folders can lead to one name: scripts/a/b and scripts/a_b both give "lua_a_b", and
    // tables/x meets bundles/lua_config_x. `folder` is relative to the content folder, so the same
    // folder in several content folders is no clash and their files share the bundle.
    if (bundle->GetFolder() != folder) {
        throw ContentError("{0} and {1} would both be the bundle {2}", bundle->DescribeFolder(), origin / folder, name);
    }
    return *bundle;
}

// A model is a template too, named like its file, "Tree.glb", and also without the suffix where no template and no
// model of another bundle has that name.
void Content::AddTemplateTable() {
    std::vector<SourceBundle*> tables = GetVariants(kClientTablesStem);
    // A variant that brings its own file keeps it. When no variant is left to fill, the check for
    // clashing template names below is skipped as well.
    std::erase_if(tables, [](const SourceBundle* bundle) { return bundle->HasFile(kTemplateTableFile); });
    if (tables.empty()) return;

    std::map<std::string, std::string> bundleOfTemplate;
    std::map<std::string, std::string> bundleOfModel;
    std::set<std::string> sharedModelNames;
    for (const SourceBundle* bundle : GetBundles()) {
        // The name is built without the variant, so the same template in two variants of a bundle
        // counts as one and not as a clash.
        const std::string bundleName = BundleNames::Full(bundle->GetStem());
        for (const std::string& path : bundle->ListFiles()) {
            const std::string lower = ToLower(path);
            if (IsModel(lower)) {
                // "Tree.glb" is entered as "tree.glb" and "tree". If another bundle has
                // "tree.gltf", only "tree" is shared and dropped; if it has "tree.glb" too, both
                // names are dropped.
                for (const std::string& name : {lower, std::string(AssetType::WithoutSuffix(lower))}) {
                    const auto [entry, isNew] = bundleOfModel.emplace(name, bundleName);
                    if (entry->second != bundleName) sharedModelNames.insert(name);
                }
            }
            if (!lower.ends_with(kTemplateSuffix)) continue;
            // `emplace` leaves an existing entry alone, so `entry` shows the bundle that had the
            // name first. Unlike a model's name, a template's name in two bundles is an error.
            const auto [entry, isNew] = bundleOfTemplate.emplace(ToLower(AssetType::WithoutSuffix(path)), bundleName);
            if (entry->second == bundleName) continue;
            throw ContentError("{0}: {1} has a template of this name too", bundle->SourceOf(path), entry->second);
        }
    }
    for (const auto& [name, bundleName] : bundleOfModel) {
        // `emplace` does not overwrite, so a template keeps its name against a model. This is why
        // the models are merged only after all templates are in.
        if (!sharedModelNames.contains(name)) bundleOfTemplate.emplace(name, bundleName);
    }
    for (SourceBundle* bundle : tables) bundle->AddFile(kTemplateTableFile, ToBytes(ToJsonText(bundleOfTemplate)));
}

std::vector<SourceBundle*> Content::GetBundles() const {
    std::vector<SourceBundle*> bundles;
    for (const auto& [name, bundle] : m_Bundles) bundles.push_back(bundle.get());
    return bundles;
}

// The stem is compared exactly, so it must be in lower case like the stems that the bundles are
// claimed under. The result is empty for an unknown stem, and otherwise in the order of the names.
std::vector<SourceBundle*> Content::GetVariants(std::string_view stem) const {
    std::vector<SourceBundle*> bundles = GetBundles();
    std::erase_if(bundles, [&](const SourceBundle* bundle) { return bundle->GetStem() != stem; });
    return bundles;
}

// The search has up to three stages, and a later one runs only when the earlier ones found
// nothing. Something in the referrer's own bundle thus hides the same name elsewhere, and any
// other bundle hides a packaged resource.
std::optional<Content::Found> Content::Find(const AssetReference& reference, SourceBundle& from,
                                            const AssetFile& referrer) {
    std::vector<Found> found;
    const auto search = [&](SourceBundle& bundle) {
        if (!reference.Allows(bundle.GetName())) return;
        for (const auto& match : bundle.FindMatches(reference, referrer)) found.push_back({&bundle, match});
    };

    search(from);
    // Packaged resources load before any bundle, so they can refer to none.
    if (found.empty() && &from != &m_Packaged) {
        // Only the first variant of each stem is searched, as variants that hold the same asset
        // would otherwise make each reference to it ambiguous. The referrer's stem is in the set
        // from the start, which leaves out its sibling variants too.
        std::set<std::string_view> searchedStems = {from.GetStem()};
        for (SourceBundle* bundle : GetBundles()) {
            if (searchedStems.insert(bundle->GetStem()).second) search(*bundle);
        }
        if (found.empty()) search(m_Packaged);
    }

    // All matches come from the same stage here, and two within one bundle count as unclear too.
    // The message names the first two, however many there are.
    if (found.size() > 1) {
        throw ContentError("the {0} could be {1} or {2}; add the bundle or the suffix", reference.Describe(),
                           found[0].bundle->SourceOf(found[0].match.path),
                           found[1].bundle->SourceOf(found[1].match.path));
    }
    return found.empty() ? std::nullopt : std::optional(found.front());
}

}  // namespace pack
