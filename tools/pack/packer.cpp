/*
 * Turns content folders into the package and mirror folders. Pack loads the files first, because
 * loading is what records in each SourceBundle the used files, asset names and needs that later
 * steps ask for. Each checking step gathers its faults and throws them together at its end, so a
 * step runs only on content that the ones before it let through. The bundles are then built from
 * the recorded state, and nothing in the output is replaced until both folders are laid out in
 * memory.
 */
#include "pack/packer.h"

#include <algorithm>
#include <set>

#include "pack/dependencies.h"
#include "pack/faults.h"
#include "pack/layer_check.h"
#include "pack/lua_syntax.h"
#include "pack/mirror_signing.h"
#include "pack/output.h"
#include "pack/package_settings.h"
#include "pack/start_check.h"
#include "pack/table_check.h"
#include "pack/utf8_check.h"
#include "platform/assets/asset_type.h"
#include "platform/assets/bundle_names.h"
#include "platform/base/error.h"
#include "platform/base/strings.h"

using namespace engine;

namespace pack {
namespace {

constexpr std::string_view kTablesFolder = "tables/";
constexpr std::string_view kTableSuffix = ".json";

bool IsTable(const SourceBundle& bundle, const std::string& path) {
    return bundle.GetFolder().starts_with(kTablesFolder) && ToLower(path).ends_with(kTableSuffix);
}

/// The client reads these as UTF-8.
bool IsUtf8Text(const SourceBundle& bundle, const std::string& path) {
    return IsLuaScript(path) || IsTable(bundle, path);
}

/// Returns the number of files.
size_t LoadEveryFile(Content& content, const std::vector<SourceBundle*>& bundles, const ProgressListener& report) {
    // Listed up front so that progress can give the total from its first report.
    std::vector<std::pair<SourceBundle*, std::string>> files;
    for (SourceBundle* bundle : bundles) {
        for (const std::string& path : bundle->ListFiles()) files.emplace_back(bundle, path);
    }

    Faults faults;
    size_t done = 0;
    for (const auto& [bundle, path] : files) {
        const std::string source = bundle->SourceOf(path);
        report({"Checking", done++, files.size(), source});
        try {
            // Text is checked before it is loaded: a throw here skips the load and the checks
            // below, so the file is named for its encoding and not for what that would break
            // later.
            if (IsUtf8Text(*bundle, path)) CheckUtf8(source, *bundle->ReadFile(path, AssetFile::Purpose::Load));
            // False leaves out the syntax and table checks for this file.
            if (!content.GetLoadChain().LoadOnItsOwn(*bundle, path)) continue;
            if (IsLuaScript(path)) CheckLuaSyntax(source, *bundle->ReadFile(path, AssetFile::Purpose::Load));
            if (IsTable(*bundle, path))
                faults.Add(FindTableFaults(source, *bundle->ReadFile(path, AssetFile::Purpose::Load)));
        } catch (const ContentError& error) {
            // Only a ContentError is gathered, and the loop goes on to the next file. Any other
            // exception ends the packing at once.
            faults.Add(error.what());
        }
    }
    faults.ThrowIfAny();
    return files.size();
}

/// A kind of asset that other programs save in formats that the client does not take.
struct ForeignFormats {
    std::string_view kind;
    std::string_view taken;     // one suffix of the type that the client takes them as
    std::string_view suffixes;  // apart by spaces
};

// The first row that holds a suffix answers for it, so a suffix belongs in one row. They are in
// lower case because the file's suffix is lowered before the comparison.
constexpr ForeignFormats kForeignFormats[] = {
    {"a sound", ".wav", ".mp3 .flac .m4a .aac .aif .aiff .wma .opus .mid .midi"},
    {"a picture", ".png", ".gif .bmp .tga .psd .webp .tif .tiff .dds .exr .hdr"},
    {"a model", ".glb", ".fbx .obj .dae .blend .3ds .stl .ply"},
};

/// "a, b or c"
std::string JoinAsChoice(const std::vector<std::string>& choices) {
    if (choices.size() < 2) return Join(choices, "");
    const std::vector<std::string> allButLast(choices.begin(), choices.end() - 1);
    return Join(allButLast, ", ") + " or " + choices.back();
}

/// The formats that the client takes for a file of a kind that it takes in others.
std::string NameTakenFormats(const std::string& path) {
    const size_t dot = path.rfind('.');
    // A dot inside a folder's name is no suffix: for "v1.2/readme" the last dot has a slash after
    // it, so the result is empty.
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return "";
    const std::string suffix = ToLower(path.substr(dot));
    for (const ForeignFormats& formats : kForeignFormats) {
        // Splitting compares whole suffixes. A search in the text would find ".tif" inside
        // ".tiff", or ".mid" inside ".midi".
        if (!std::ranges::count(Split(formats.suffixes, ' '), suffix)) continue;
        // A program that links no loader of the kind takes none.
        const AssetType* taken = AssetType::Of(Format("x{0}", formats.taken));
        return taken ? Format("; {0} is taken as {1}", formats.kind, JoinAsChoice(taken->GetSuffixes())) : "";
    }
    return "";
}

// Must follow LoadEveryFile, since a file counts as used only once something has read it.
void CheckEveryFileIsUsed(const std::vector<SourceBundle*>& bundles) {
    Faults faults;
    for (const SourceBundle* bundle : bundles) {
        for (const std::string& path : bundle->ListUnusedFiles()) {
            faults.Add(bundle->SourceOf(path) + ": no type of asset has this suffix, and no other file uses it" +
                       NameTakenFormats(path));
        }
    }
    faults.ThrowIfAny();
}

void CheckVariants(const Content& content) {
    Faults faults;
    for (SourceBundle* bundle : content.GetBundles()) {
        for (SourceBundle* sibling : content.GetVariants(bundle->GetStem())) {
            if (sibling == bundle) continue;
            if (!BundleNames::HasVariant(bundle->GetName())) {
                faults.Add(bundle->DescribeFolder() + ": it has variants beside it, so it would never be chosen");
            }
            // The loops meet each pair from both sides, so every missing name is told of the
            // bundle that lacks it. If one variant has {a, b} and the other {b, c}, the first
            // lacks c and the second lacks a.
            const std::set<std::string> ownNames = bundle->ListAssetNames();
            for (const std::string& name : sibling->ListAssetNames()) {
                if (ownNames.contains(name)) continue;
                faults.Add(Format("{0}: it lacks {1}, which is in {2}", bundle->DescribeFolder(), name,
                                  sibling->DescribeFolder()));
            }
        }
    }
    faults.ThrowIfAny();
}

PackedContent BuildBundles(Content& content, const ProgressListener& report) {
    const Dependencies dependencies = FindDependencies(content);
    // The manifest and the bundles' own indexes take their dependencies from the same map, so they
    // agree. The packaged resources are built without dependencies, as references into them are
    // not recorded as needs.
    PackedContent packed{.packaged = content.GetPackaged().Build({}), .manifest = BuildManifest(dependencies)};
    for (SourceBundle* bundle : content.GetBundles()) {
        report({"Packing", packed.bundles.size(), dependencies.size(), bundle->GetName()});
        // Throws if the map has no entry for the bundle, so FindDependencies must give one even to
        // a bundle that needs nothing.
        packed.bundles.push_back(bundle->Build(dependencies.at(bundle->GetName())));
    }
    return packed;
}

}  // namespace

Summary Pack(const ContentFolders& folders, const std::filesystem::path& output, const SigningKey& key,
             const ProgressListener& onProgress, Completeness completeness) {
    // Calling an empty std::function throws, so a listener that does nothing stands in and the
    // steps can report without asking.
    const ProgressListener report = onProgress ? onProgress : [](const Progress&) {};
    // Asked before the long work, so that a folder that may not be replaced is told of at once.
    CheckReplaceable(output / "package");
    CheckReplaceable(output / "mirror");

    Content content(folders);
    // Without them, most other faults would only follow from their absence.
    if (completeness == Completeness::Game) CheckStartingFiles(content, folders);
    // The key goes in before the packaged resources are loaded and built, so the settings that are
    // checked and packed already carry it.
    const bool carriesKey = AddFileListKey(content.GetPackaged(), folders, key);
    std::vector<SourceBundle*> bundles = content.GetBundles();
    // GetBundles leaves out the packaged resources, yet their files need the same loading and
    // checks.
    bundles.push_back(&content.GetPackaged());
    const size_t fileCount = LoadEveryFile(content, bundles, report);
    CheckEveryFileIsUsed(bundles);
    CheckVariants(content);

    const PackedContent packed = BuildBundles(content, report);
    const PackageSettings settings = PackageSettings::Read(folders);
    // Held in a variable so that a fault in the mirror's layout is thrown before the package
    // folder is replaced. The package's own layout is an argument, and so is complete before its
    // ReplaceFolder call starts.
    const FileSet mirror = LayOutMirror(ReadFolder(folders, "mirror"), packed, key, ReadRelease(folders));
    ReplaceFolder(output / "package", LayOutPackage(ReadFolder(folders, "package"), packed, settings));
    ReplaceFolder(output / "mirror", mirror);
    // The bundle count leaves out the packaged resources and the manifest, which PackedContent
    // holds apart. Lost columns are only warnings and stop nothing.
    return {fileCount, packed.bundles.size(), carriesKey, FindLostColumns(folders)};
}

}  // namespace pack
