/*
 * Lays out the installed package and the mirror as sets of files in memory, and writes such a set
 * to disk. Both layouts describe the bundles in a file list; the package then renames, masks and
 * encrypts as its settings ask, while the mirror signs its configuration and repeats the bundles
 * for each patch folder. `ReplaceFolder` deletes what is not in the set, so `CheckReplaceable` has
 * to come before it.
 */
#include "pack/output.h"

#include "pack/mirror_signing.h"
#include "platform/assets/bundle_names.h"
#include "platform/assets/open_bundles.h"
#include "platform/base/strings.h"
#include "platform/os/crypto.h"
#include "platform/os/file_signature.h"
#include "platform/os/files.h"
#include "platform/os/safe_path.h"
#include "platform/scene/fields/field_reader.h"

using namespace engine;
namespace fs = std::filesystem;

namespace pack {
namespace {

constexpr const char* kFileList = "FileList.json";
constexpr const char* kFileListDigest = "FileList.json.md5";
constexpr const char* kGroupFile = "group.json";
constexpr const char* kNameMap = "ABDESNameDict.json";
constexpr const char* kVersionBundle = "lua_config_client.orvo3d";
constexpr const char* kOutputMarker = ".packed";
constexpr int kJsonIndent = 2;

std::string InPlatformFolder(std::string_view name) {
    return Format("{0}/{1}", BundleNames::kPlatform, name);
}

// Size and MD5 are taken from the bytes as they stand, so this must run before the bundles are
// masked or moved away.
void AddFileList(FileSet& files, const std::vector<PackedBundle>& bundles) {
    Json list = Json::object();
    for (const PackedBundle& bundle : bundles) {
        list[bundle.name] = {{"name", bundle.name},
                             {"size", bundle.bytes.size()},
                             {"assetsMD5", bundle.assetsDigest},
                             {"MD5", Md5Text(bundle.bytes)}};
    }
    // The list and its digest come from the same bytes; a digest of a differently formatted text
    // would not match the file.
    const Bytes text = ToBytes(ToJsonText(list, kJsonIndent));
    files[InPlatformFolder(kFileList)] = text;
    files[InPlatformFolder(kFileListDigest)] = ToBytes(Md5Text(text));
}

// Takes its own copy of the bundles, since it masks their bytes in place and then moves them out.
void AddProtectedBundles(FileSet& files, std::vector<PackedBundle> bundles, const PackageSettings& settings) {
    Json storedNames = Json::object();
    for (PackedBundle& bundle : bundles) {
        // With a name key, the stored name is the MD5 text of name and key joined: bundle "a" with
        // key "k" is stored under the MD5 of "ak". Without one the name stays, and no name map is
        // written below.
        const bool isRenamed = !settings.nameKey.empty();
        const std::string storedName = isRenamed ? Md5Text(AsBytes(bundle.name + settings.nameKey)) : bundle.name;
        storedNames[bundle.name] = storedName;
        XorMask(bundle.bytes, settings.maskKey);
        files[InPlatformFolder(storedName)] = std::move(bundle.bytes);
    }
    if (!settings.nameKey.empty()) files[InPlatformFolder(kNameMap)] = ToBytes(ToJsonText(storedNames, kJsonIndent));
}

void EncryptFiles(FileSet& files, const PackageSettings& settings) {
    const auto store = [&](const fs::path& path, const std::string& storedName, bool isEncrypted = true) {
        // Taking the entry out of the set keeps the plain file from staying beside the stored one.
        // A file that is not there is skipped, such as the name map when no bundle is renamed.
        auto file = files.extract(path);
        if (!file) return;
        // Tested after the file is found, so the settings need a name only for files that are
        // there.
        if (storedName.empty()) throw ContentError("files are encrypted, but the settings give {0} no name", path);
        // Views the bytes in `file`, which holds them until the lambda ends. Only the encrypted
        // form loses its byte order mark; the other is stored whole.
        const std::string_view text = WithoutByteOrderMark(AsText(file.mapped()));
        files[path.parent_path() / storedName] = isEncrypted ? ToBytes(settings.Encrypt(text)) : file.mapped();
    };
    store(InPlatformFolder(kFileList), settings.fileListName);
    store(InPlatformFolder(kFileListDigest), settings.fileListDigestName);
    store(InPlatformFolder(kNameMap), settings.nameMapName);
    store("extra.json", settings.extraName);
    store("PkgCustomCfg.json", settings.customConfigName);
    // The archive only gets another name.
    store("serverjson.zip", settings.serverArchiveName, false);
}

/// Where clients look for patches: in the folder of each group that the mirror names, or else in its root.
std::set<std::string> ListPatchFolders(const FileSet& mirror) {
    const auto file = mirror.find(kGroupFile);
    // The empty prefix places the patch files right in the mirror's root.
    if (file == mirror.end()) return {""};

    const ReadContext context{.source = Format("mirror/{0}", kGroupFile)};
    const Json groups = ParseJson(AsText(file->second), context.source);
    std::set<std::string> folders;
    for (const FieldReader& group : FieldReader(groups, context).Items()) {
        // The group "s1" gives "s1/assets/". The set keeps a group that is named twice from being
        // laid out twice.
        folders.insert(group["group"].ReadText() + "/assets/");
    }
    return folders;
}

}  // namespace

FileSet LayOutPackage(FileSet files, const PackedContent& packed, const PackageSettings& settings) {
    files[std::string(OpenBundles::kPackagedFileName)] = packed.packaged.bytes;

    // Even a package without bundles must know its own version.
    std::vector<PackedBundle> shipped = packed.bundles;
    if (!settings.includesBundles)
        std::erase_if(shipped, [](const auto& bundle) { return bundle.name != kVersionBundle; });
    // The manifest joins only after the list is made, so in the package it has no entry. The
    // digests are those of the unmasked bytes.
    AddFileList(files, shipped);
    shipped.push_back(packed.manifest);
    AddProtectedBundles(files, std::move(shipped), settings);

    // Must come last, since it replaces files that the steps above add: the list, its digest and
    // the name map.
    if (settings.EncryptsFiles()) EncryptFiles(files, settings);
    return files;
}

FileSet LayOutMirror(FileSet files, const PackedContent& packed, const SigningKey& key, std::string_view release) {
    // The configuration is signed as the content holds it, so a signature that the content brings is stale.
    std::erase_if(files, [](const auto& file) { return file.first.ends_with(FileSignature::kSuffix); });
    const std::set<std::string> patchFolders = ListPatchFolders(files);
    // The paths are copied first, because `AddSignature` adds to `files`: a loop over the set
    // itself would meet the new signatures and sign them too.
    std::vector<std::string> configuration;
    for (const auto& [path, bytes] : files) configuration.push_back(path);
    // Done before the bundles join, so only the content's own files are signed here, with an empty
    // release.
    for (const std::string& path : configuration) AddSignature(files, path, "", key);

    // The client checks a download against its entry, so the manifest has one too.
    std::vector<PackedBundle> served = packed.bundles;
    served.push_back(packed.manifest);
    FileSet patchFiles;
    AddFileList(patchFiles, served);
    for (PackedBundle& bundle : served) patchFiles[InPlatformFolder(bundle.name)] = std::move(bundle.bytes);

    // Each group's copy of the list names that group, so that no group takes another's.
    for (const std::string& folder : patchFolders) {
        // Copied, not moved, as the next folder needs the same bytes.
        for (const auto& [path, bytes] : patchFiles) files[folder + path] = bytes;
        // Of the patch files only the list is signed; each bundle has its size and MD5 in it.
        AddSignature(files, folder + InPlatformFolder(kFileList), release, key);
    }
    return files;
}

void CheckReplaceable(const fs::path& folder) {
    if (Files::Exists(folder / kOutputMarker) || Files::ListRecursively(folder).empty()) return;
    throw FileError("{0} holds files that were not packed there; choose another output folder", folder);
}

void ReplaceFolder(const fs::path& folder, const FileSet& files) {
    // Written first, so a run that breaks off leaves a folder that `CheckReplaceable` still takes
    // as the packer's own.
    Files::WriteUnsynced(folder / kOutputMarker, {});
    for (const auto& [path, bytes] : files) Files::WriteUnsynced(PathInside(folder, path), bytes);
    // Leftovers go only after all new files are written. The marker is spared by name, since it is
    // not in `files`.
    for (const fs::path& file : Files::ListRecursively(folder)) {
        const std::string path = file.lexically_relative(folder);
        if (path != kOutputMarker && !files.contains(path)) Files::Delete(file);
    }
}

}  // namespace pack
