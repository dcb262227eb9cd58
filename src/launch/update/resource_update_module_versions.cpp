// The local version: reading it, downloading the next one, and promoting that.
#include "core/app_const.h"
#include "core/bundles/asset_bundle_load.h"
#include "core/bundles/resource_manager.h"
#include "core/ui/overlays/ui_message_box_manager.h"
#include "launch/client.h"
#include "launch/config/config_values.h"
#include "launch/launch_boxes.h"
#include "launch/package/package_file_list.h"
#include "launch/update/mirror_signature.h"
#include "launch/update/resource_update_module.h"
#include "platform/assets/bundle_names.h"
#include "platform/assets/text_asset.h"
#include "platform/os/files.h"
#include "platform/os/preferences.h"

using namespace engine;
using namespace OrvoFramework;
using enum ClientVersionNewType;

namespace {

const std::string kVersionBundle = BundleNames::Full("lua_config_client");
constexpr const char* m_ClientJsonName = "client.json.bytes";
/// The same file, as a data table.
constexpr const char* kVersionTable = "client/client";
const std::string kVersionFile = "client.json";
// Built from kVersionFile, so it must stay below it: constants of one file are initialised in the
// order of their declaration.
const std::string kNewVersionFile = kVersionFile + std::string(ResourceUpdateModule::TheNewString);

/// The "version" column of a table's first data row.
std::optional<std::string> ParseVersion(std::string_view text) {
    // With exceptions turned off, text that is not JSON gives a discarded value, which fails the
    // array test like any other wrong shape.
    const Json rows = Json::parse(text, nullptr, false);
    if (!rows.is_array() || rows.size() < 2 || !rows[0].is_array() || !rows[1].is_array()) return std::nullopt;
    // A header without "version" gives a column equal to the header's size, which the next line
    // rejects along with a data row that is too short. For [["id","version"],[7,"1.2.3"]] the
    // column is 1 and the candidate is 1.2.3.
    const size_t column = std::find(rows[0].begin(), rows[0].end(), "version") - rows[0].begin();
    if (column >= rows[0].size() || column >= rows[1].size()) return std::nullopt;
    const std::string version = ConfigValues::PlainText(rows[1][column]);
    return ConfigValues::IsVersion(version) ? std::optional(version) : std::nullopt;
}

/// Unloads the bundle.
std::optional<std::string> TakeVersionFile(AssetBundle& bundle) {
    // The text is taken before the unload, because the asset comes out of this bundle.
    const Ref<TextAsset> file = bundle.LoadAsset<TextAsset>(m_ClientJsonName);
    const auto text = file ? std::optional(file->GetText()) : std::nullopt;
    if (!text) Log::Error("ReadClientJsonFromABFile_String Error");
    bundle.Unload(true);
    return text;
}

std::optional<std::string> ReadPackageVersion() {
    const auto bundle = AssetBundleLoad::LoadAssetbundleSync(PackageFileList::Folder(), kVersionBundle);
    if (!bundle) {
        Log::Error("[ResourceUpdate]ReadABFile error: [{0}]", kVersionBundle);
        return std::nullopt;
    }
    return ParseVersion(TakeVersionFile(*bundle).value_or(""));
}

}  // namespace

bool ResourceUpdateModule::IsMiniClient() {
    return Preferences::GetInt(AppConst::IsMiniClient) > 0;
}

void ResourceUpdateModule::SetIsMiniClient(bool isMini) {
    Log::Info("Set IsMiniClient -> {0}", isMini);
    if (isMini) {
        Preferences::SetInt(AppConst::IsMiniClient, 1);
    } else {
        // Off is stored as the absence of the key, not as a zero.
        Preferences::DeleteKey(AppConst::IsMiniClient);
    }
}

// The result says whether the start may go on, not whether the package is new. An unchanged digest
// gives true at once; a missing or different one wipes the local cache first, and only a failed
// wipe gives false.
bool ResourceUpdateModule::CheckIsNewSetup() {
    const std::string saved = Preferences::GetString(AppConst::NewSetupCheckStringKeyStr);
    const std::string current = PackageFileList::ReadDigest();
    Log::Info("[CheckIsNewSetup] CheckNewSetupCheckStringKeyStr:{0},SavedNewSetupCheckStringKeyStr:{1}", current,
              saved);
    const bool IsNewSetup = saved.empty() || saved != current;
    if (!IsNewSetup) return true;

    // Until the wipe is over, every start must take the package for new.
    if (!DeleteLocalCache()) return false;
    Preferences::SetString(AppConst::NewSetupCheckStringKeyStr, current);
    return true;
}

// The package's version is read even if the cache will supply the one in use, and without it the
// start ends here with a message box. A cached version takes precedence over the package's.
bool ResourceUpdateModule::ReadLocalVersinFile(bool trustsCache) {
    const std::optional<std::string> packageVersion = ReadPackageVersion();
    if (!packageVersion) {
        UI_MessageBox_Manager::GetInst()->ShowMessageBox_Tips(
            "<color=red>SPath lua_config_client.orvo3d can't find</color>",
            [] { UI_MessageBox_Manager::GetInst()->CloseUI(); });
        return false;
    }

    if (trustsCache) ReadCachedVersion();
    // ReadCachedVersion leaves the type alone if it finds no version, so None here means that the
    // package has to serve. A type that was already set also ends the method here.
    if (GetClientVersionType() != None) return true;

    // A package without bundles of its own makes a mini client, for which GetMainBundleManifest
    // gives no package manifest.
    SetIsMiniClient(!Client::ResourceClientInfo().IncludeAssetBundle);
    Log::Warning("IsMiniClient = {0}", IsMiniClient());
    SetClientVersionType(SPathNew);
    Client::SetClientVersion(*packageVersion);
    return true;
}

void ResourceUpdateModule::ReadCachedVersion() {
    TryCheckFileTxt();
    const std::optional<std::string> version = LoadVersionFileFromCacheJsonFile();
    if (!version) return;

    if (!IsFileListMd5Ok()) Log::Error("[ResourceUpdate]FileList MD5校验不一致");
    // The manifest is missing from the moment a new file list is stored until its update has been promoted.
    const bool isWhole = IsFileListMd5Ok() && Files::Exists(CachedFile(BundleNames::kPlatform));
    // A readable version alone does not make the download folder current. If the list fails its
    // check or the manifest is missing, the type becomes ServerNew_DPath, so IsServerNewer holds
    // and SaveNetAssetBundleManifestToCache accepts a manifest again.
    SetClientVersionType(isWhole ? DPathNew : ServerNew_DPath);
    Client::SetClientVersion(*version);
    SetIsMiniClient(false);
}

std::optional<std::string> ResourceUpdateModule::LoadVersionFileFromCacheJsonFile() {
    const std::filesystem::path file = CachedFile(kVersionFile);
    std::optional<std::string> version;
    // The guard keeps an unreadable file from ending the start: the version stays unset, as it
    // does for a missing file or a malformed table.
    if (Files::Exists(file)) RunGuarded(kVersionFile, [&] { version = ParseVersion(Files::ReadText(file)); });
    return version;
}

void ResourceUpdateModule::TryDownloadClientVersionFile() {
    // The type changes before the routine starts, because SaveNetAssetBundleManifestToCache
    // refuses manifests until the server counts as newer.
    ChangeClientVersion2ServerNew();
    StartRoutine(DownloadClientVersionFile());
}

// Fetches the version bundle into memory, checks it against the list where a signature is
// required, and stores its text under the suffixed name. The version file in use is not touched
// until PromoteClientJson runs.
Routine ResourceUpdateModule::DownloadClientVersionFile() {
    Bytes bytes;
    co_await DownloadAndWriteToFile(kVersionBundle, bytes);
    bool isVouchedFor = true;
    if (MirrorSignature::IsRequired()) {
        // Not a byte of it is opened before the signed list vouches for it.
        State().m_IsFileListMD5Ok = false;
        co_await DoDownloadFileTxt();
        const AssetBundleMD5* listed = FindServerEntry(kVersionBundle);
        // A bundle that the list does not name counts as false, just like one whose content does
        // not match.
        isVouchedFor = listed && listed->Matches(bytes);
        if (!isVouchedFor) Log::Error("[ResourceUpdate]{0} is not the file that the server lists", kVersionBundle);
    }
    // The bytes are moved away here, so the comparison with the list has to come before.
    const auto bundle = isVouchedFor ? AssetBundle::LoadFromMemory(std::move(bytes)) : nullptr;
    std::optional<std::string> text = bundle ? TakeVersionFile(*bundle) : std::nullopt;
    // A false one announces no version, but the update that the signed list describes is still to be promoted.
    if (!isVouchedFor) text = "";
    if (text) {
        // The lambda refers to the text in this routine's frame, which stays alive while the store
        // is awaited.
        const std::function<void()> store = [&] { SaveBytesToFile(kNewVersionFile, AsBytes(*text)); };
        co_await LaunchBoxes::StoreUntilDone(kVersionFile, store);
    }
    // Set even if the bundle did not open or held no text. It means that the attempt is over, not
    // that a version file was stored.
    isClientFileDown = true;
}

void ResourceUpdateModule::RefreshDPathManifestFileAndClientJson() {
    // Reading and clearing the flag in one step lets each downloaded manifest be promoted once; a
    // further call returns at once.
    if (!std::exchange(Single<UpdateState>().m_NeedRefreshDPathBundleManifestFile, false)) return;
    SaveFileTxtVerify();
    const std::string manifest(BundleNames::kPlatform);
    // The manifest is put in place before the version file is promoted. Until it is there,
    // ReadCachedVersion takes the folder for unfinished and reports ServerNew_DPath.
    Files::Copy(CachedFile(manifest + std::string(TheNewString)), CachedFile(manifest));
    if (Files::Exists(CachedFile(kNewVersionFile))) PromoteClientJson();
}

void ResourceUpdateModule::PromoteClientJson() {
    // Under a package without a key, the new version file came unchecked. The open version bundle has been compared
    // with the list, so where the two differ the bundle holds.
    const std::string checked = ResourceManager::LoadConfig(kVersionTable).value_or("");
    const std::optional<std::string> version = ParseVersion(checked);
    // Thrown before anything is written, so the old version file and the new one both stay as they
    // were.
    if (!version) throw Error("{0} holds no version", kVersionBundle);
    // A difference only warns. If the server announced 1.0.6 and the bundle holds 1.0.5, then
    // 1.0.5 is stored and shown as the client's version. A new file that does not parse counts as
    // different too.
    if (ParseVersion(Files::ReadText(CachedFile(kNewVersionFile))) != version) {
        Log::Warning("[ResourceUpdate]the server announced another version than the {0} that it lists", *version);
    }

    Files::WriteText(CachedFile(kVersionFile), checked);
    Client::SetClientVersion(*version);
    // Deleted last, so the new file is still there if writing the checked text throws.
    Files::Delete(CachedFile(kNewVersionFile));
}
