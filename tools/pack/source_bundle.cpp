/*
 * Holds the authored files of one bundle, serves them to the asset loaders and writes them out as
 * an archive with an index. Reads and resolved references leave a record: which files were used,
 * which must be packed, which bytes a baker changed, and which other bundles are needed. Build
 * packs from that record and not from the full list of files, so the files have to be loaded
 * before it is called. BuildManifest makes its bundle through the same assembly step.
 */
#include "pack/source_bundle.h"

#include <algorithm>

#include "pack/content.h"
#include "platform/assets/asset_bundle_manifest.h"
#include "platform/assets/asset_type.h"
#include "platform/assets/builtin_files.h"
#include "platform/assets/bundle_index.h"
#include "platform/assets/bundle_names.h"
#include "platform/assets/object_files.h"
#include "platform/base/single.h"
#include "platform/base/strings.h"
#include "platform/os/crypto.h"
#include "platform/os/files.h"
#include "platform/os/zip_archive.h"

using namespace engine;

namespace pack {
namespace {

bool IsScene(std::string_view path) {
    return ToLower(path).ends_with(kSceneSuffix);
}

// Templates rank 0, files that mainly give game objects 1, the rest 2. Apart from templates, the
// path must have a known asset type, which ListFiles makes sure of before it sorts.
int LoadRank(const std::string& path) {
    if (ToLower(path).ends_with(kTemplateSuffix)) return 0;
    return AssetType::Of(path)->MainlyGives(ObjectKind::Of<GameObject>()) ? 1 : 2;
}

// Takes the files by value so that their bytes can be moved into the entries and are not held
// twice. The index comes first and the files follow in the map's path order, so equal input gives
// the same order of entries.
PackedBundle Assemble(const BundleIndex& index, std::map<std::string, Bytes> files) {
    std::vector<ZipEntry> entries = {{BundleIndex::kEntryName, ToBytes(index.ToText())}};
    for (auto& [path, bytes] : files) entries.push_back({path, std::move(bytes)});
    files.clear();

    // The index counts as a source: a renamed file or a new dependency must reach players too.
    std::string digests;
    // The digest is taken over the digests of the entries' contents, not over the archive's bytes.
    for (const ZipEntry& entry : entries) digests += Md5Text(entry.content);
    return {std::string(index.name), WriteZip(entries), Md5Text(AsBytes(digests))};
}

}  // namespace

SourceBundle::SourceBundle(Content& content, std::string name, std::string folder)
    : m_Content(content), m_Name(std::move(name)), m_Folder(std::move(folder)) {}

// Released here because this class's members still exist at this point; in the base class's
// destructor they would already be gone.
SourceBundle::~SourceBundle() {
    ReleaseAssets(true);
}

// A second file under the same path replaces both the content and the origin, so messages name the
// folder whose file counts.
void SourceBundle::AddFile(const std::string& path, Bytes bytes, const std::filesystem::path& origin) {
    m_Files[path] = {.source = {}, .made = std::move(bytes)};
    m_Origins[path] = origin;
}

void SourceBundle::AddSourceFile(const std::string& path, const SourceFile& file) {
    m_Files[path] = {.source = file.file, .made = {}};
    m_Origins[path] = file.folder;
}

Bytes SourceBundle::Read(const Stored& file) {
    // An empty source path marks a file that the packer made, whose bytes are held in memory.
    return file.source.empty() ? file.made : Files::Read(file.source);
}

std::string SourceBundle::SourceOf(const std::string& path) const {
    const auto found = m_Origins.find(path);
    // A file without an origin is named by the bundle's folder and its path alone, as
    // "scripts/Main.lua".
    const std::filesystem::path origin = found == m_Origins.end() ? std::filesystem::path() : found->second;
    return origin / m_Folder / path;
}

std::string SourceBundle::DescribeFolder() const {
    // A set, so that a content folder is named once however many files it gives: "a/bundles/UI and
    // b/bundles/UI".
    std::set<std::filesystem::path> origins;
    for (const auto& [path, origin] : m_Origins) {
        if (!origin.empty()) origins.insert(origin);
    }
    std::vector<std::string> folders;
    for (const std::filesystem::path& origin : origins) folders.push_back(origin / m_Folder);
    return folders.empty() ? m_Folder : Join(folders, " and ");
}

std::string_view SourceBundle::GetStem() const {
    return BundleNames::Stem(m_Name);
}

// Counts only beside the file that it belongs to. One left without that file is treated like any
// other file.
bool SourceBundle::IsSettingsFile(std::string_view path) const {
    constexpr std::string_view kSuffix = AssetFile::kSettingsSuffix;
    return path.ends_with(kSuffix) && HasFile(std::string(path.substr(0, path.size() - kSuffix.size())));
}

std::vector<std::string> SourceBundle::ListFiles() const {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : m_Files) {
        if (AssetType::Of(path) && !IsSettingsFile(path)) paths.push_back(path);
    }
    // Stable, so files of one rank stay in the map's path order and each run loads them alike.
    std::ranges::stable_sort(paths, {}, LoadRank);
    return paths;
}

std::vector<std::string> SourceBundle::ListUnusedFiles() const {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : m_Files) {
        if (!m_UsedFiles.contains(path)) paths.push_back(path);
    }
    return paths;
}

void SourceBundle::NoteAssetNames(const std::string& path) {
    if (IsScene(path)) return;
    std::vector<std::string>& names = m_AssetNames[path];
    // Cleared so that noting a file again replaces its names and does not add to them.
    names.clear();
    for (const NamedAsset& asset : LoadFile(path)) {
        if (!std::ranges::count(names, asset.name)) names.push_back(asset.name);
    }
}

std::vector<std::string> SourceBundle::NamesIn(const std::string& path) {
    if (IsScene(path)) return {std::filesystem::path(AssetType::WithoutSuffix(path)).filename()};
    // Noting makes an entry even for a file that gives no assets, so the lookup below finds one
    // and the file is not loaded again for its names.
    if (!m_AssetNames.contains(path)) NoteAssetNames(path);
    return m_AssetNames.at(path);
}

std::set<std::string> SourceBundle::ListAssetNames() {
    std::set<std::string> names;
    for (const std::string& path : ListFiles()) {
        for (const std::string& name : NamesIn(path)) names.insert(ToLower(name));
    }
    return names;
}

PackedBundle SourceBundle::Build(const std::vector<std::string>& dependencies) {
    // Gathered before the baked and packed files are taken below, since asking for names may still
    // load a file and add to both.
    std::vector<std::pair<std::string, std::string>> items;
    for (const std::string& path : ListFiles()) {
        for (const std::string& name : NamesIn(path)) items.emplace_back(name, path);
    }

    BundleIndex index{.name = m_Name, .dependencies = {dependencies.begin(), dependencies.end()}};
    for (const auto& [name, path] : items) (IsScene(path) ? index.scenes : index.assets).push_back({name, path});

    // Baked bytes go in first and win over the authored ones. They are moved out to save memory,
    // so a second Build would find none and pack the authored files instead.
    std::map<std::string, Bytes> entries = std::exchange(m_Baked, {});
    for (const std::string& path : m_Packed) {
        if (!entries.contains(path)) entries.emplace(path, Read(m_Files.at(path)));
    }
    return Assemble(index, std::move(entries));
}

std::optional<Bytes> SourceBundle::ReadFile(const std::string& path, AssetFile::Purpose purpose) {
    const auto found = m_Files.find(path);
    if (found == m_Files.end()) return std::nullopt;
    // Reading for any purpose makes a file used, but only reading for a load gets it packed. A
    // file that only a baker reads is thus no fault, and stays out of the archive.
    m_UsedFiles.insert(path);
    if (purpose == AssetFile::Purpose::Load) m_Packed.insert(path);
    return Read(found->second);
}

// The path must be one of the bundle's files, as the result is dereferenced unasked. Reading it
// here also marks it for packing.
Bytes SourceBundle::ReadPackedFile(const std::string& path) {
    return *ReadFile(path, AssetFile::Purpose::Load);
}

Bytes SourceBundle::ReadForLoader(const std::string& path) {
    if (!AssetType::Of(path)->bake) return *ReadFile(path, AssetFile::Purpose::Load);
    // Noted by hand because the loader gets the baker's result, not the bytes of a ReadFile call
    // for a load.
    m_Packed.insert(path);
    Bytes baked = Bake(path);
    // Most bakers only check the file, and one that is packed as authored is read again when its bundle is written
    // rather than held until then.
    if (baked == Read(m_Files.at(path))) {
        // Drops what an earlier load may have stored, so that Build reads the authored file.
        m_Baked.erase(path);
    } else {
        m_Baked[path] = baked;
    }
    return baked;
}

Ref<Object> SourceBundle::Resolve(const AssetReference& reference, const AssetFile& referrer) {
    const auto found = m_Content.Find(reference, *this, referrer);
    // The content is searched first, so a file of its own comes before a built-in one that the
    // same reference would find.
    if (!found) return Single<BuiltinFiles>().Resolve(reference, referrer);

    SourceBundle& owner = *found->bundle;
    const bool isAlwaysOpen = &owner == this || &owner == &m_Content.GetPackaged();
    // Only references met while loading count, since what a baker looks up is not needed at run
    // time. The stem is kept, so variants of one bundle make a single need.
    if (!isAlwaysOpen && referrer.GetPurpose() == AssetFile::Purpose::Load) m_Needs.emplace(owner.GetStem());
    return m_Content.GetLoadChain().LoadReferenced(owner, found->match, reference);
}

PackedBundle BuildManifest(const std::map<std::string, std::vector<std::string>>& dependencies) {
    const std::string path = Format("{0}{1}", AssetBundleManifest::kAssetName, AssetBundleManifest::kFileSuffix);
    const BundleIndex index{.name = BundleNames::kPlatform, .assets = {{AssetBundleManifest::kAssetName, path}}};
    // If "ui" needs "lua", the file's "bundles" object maps "ui" to a list that holds "lua".
    return Assemble(index, {{path, ToBytes(ToJsonText({{"bundles", dependencies}}))}});
}

}  // namespace pack
