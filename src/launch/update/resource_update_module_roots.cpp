// The two roots, their manifests, and the type of version.
#include "launch/update/resource_update_module.h"

#include "core/bundles/asset_bundle_load.h"
#include "core/bundles/asset_bundle_module.h"
#include "launch/files/listed_path.h"
#include "launch/package/package_file_list.h"
#include "launch/update/bundle_load_manager.h"
#include "platform/assets/bundle_names.h"
#include "platform/os/clocks.h"
#include "platform/os/draft_file.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"

using namespace engine;
using enum ClientVersionNewType;

namespace {

// Joins the platform bundle name and the suffix under which a fresh manifest waits beside the
// current one.
std::string NewManifestName() {
    return Format("{0}{1}", BundleNames::kPlatform, ResourceUpdateModule::TheNewString);
}

/// `rootName` is for the log.
Ref<AssetBundleManifest> ReadManifest(const std::string& folder, std::string_view rootName) {
    // The platform name is the bundle's file name here. A bundle that does not open and one
    // without the manifest asset end alike, in two log lines and a null result, which the callers
    // store as it is.
    const auto bundle = AssetBundleLoad::LoadAssetbundleSync(folder, std::string(BundleNames::kPlatform));
    const auto manifest = bundle ? bundle->LoadAsset<AssetBundleManifest>(AssetBundleManifest::kAssetName) : nullptr;
    if (!manifest) {
        Log::Error("Read local AssetBundleManifest Fail!,{0}", folder);
        Log::Error("{2} LocalManifestFile[{0}] can't find:{1}", folder, BundleNames::kPlatform, rootName);
    }
    return manifest;
}

}  // namespace

std::string ResourceUpdateModule::SPath_Url() {
    return Roots::Package().string() + "/";
}

// The closing slash matters: DPath_Url_WithPlatformName appends the platform name directly. A
// product root of /data gives /data/assets/ and then /data/assets/ plus that name.
std::string ResourceUpdateModule::DPath_Url() {
    return Roots::Product().string() + "/assets/";
}

std::string ResourceUpdateModule::DPath_Url_WithPlatformName() {
    return DPath_Url().append(BundleNames::kPlatform);
}

ClientVersionNewType ResourceUpdateModule::GetClientVersionType() {
    return State().m_ClientVersionType;
}

void ResourceUpdateModule::SetClientVersionType(ClientVersionNewType type) {
    Log::Info("[ResourceUpdate] ClientVersionType ==> {0}", type);
    State().m_ClientVersionType = type;
}

// The suffix keeps the root that was newest, so DPathNew becomes ServerNew_DPath and SPathNew
// becomes ServerNew_SPath. One call makes at most one change, as the first result does not match
// the second test. None and the two server states stay as they are.
void ResourceUpdateModule::ChangeClientVersion2ServerNew() {
    if (GetClientVersionType() == DPathNew) SetClientVersionType(ServerNew_DPath);
    if (GetClientVersionType() == SPathNew) SetClientVersionType(ServerNew_SPath);
}

bool ResourceUpdateModule::IsServerNewer() {
    return GetClientVersionType() == ServerNew_SPath || GetClientVersionType() == ServerNew_DPath;
}

bool ResourceUpdateModule::LoadSPathABManifestFile() {
    // A failed read overwrites an earlier manifest with null, so the stored reference and the
    // returned bool agree.
    State().m_SPathABManifest = ReadManifest(PackageFileList::Folder(), "SPath");
    return static_cast<bool>(State().m_SPathABManifest);
}

bool ResourceUpdateModule::LoadDPathABManifestFile() {
    State().m_DPathABManifest = ReadManifest(DPath_Url_WithPlatformNameWithBackSlant(), "DPath");
    return static_cast<bool>(State().m_DPathABManifest);
}

// Gives a manifest only while a local root is the newest. A mini client in SPathNew, the state
// None and both server states get null without an error line; a null from a matching root is
// logged.
Ref<AssetBundleManifest> ResourceUpdateModule::GetMainBundleManifest() {
    const UpdateState& state = State();
    if (state.m_ClientVersionType == SPathNew && !IsMiniClient()) {
        if (!state.m_SPathABManifest)
            Log::Error("SPathNew Set AssetBundleManifestObject Error:SPathABManifest == null");
        return state.m_SPathABManifest;
    }
    if (state.m_ClientVersionType == DPathNew) {
        if (!state.m_DPathABManifest)
            Log::Error("DPathNew Set AssetBundleManifestObject Error:DPathABManifest == null");
        return state.m_DPathABManifest;
    }
    return nullptr;
}

bool ResourceUpdateModule::IsManifestName(std::string_view bundleName) {
    return bundleName == BundleNames::kPlatform || bundleName == NewManifestName();
}

// Outside the two server states nothing is written and the returned name is empty. The bytes go
// under the suffixed name, so the current manifest stays until
// RefreshDPathManifestFileAndClientJson copies the new one over it. The flag that permits this is
// raised after the write.
std::string ResourceUpdateModule::SaveNetAssetBundleManifestToCache(ByteView bytes) {
    if (!IsServerNewer()) return {};
    SaveBytesToFile(NewManifestName(), bytes);
    State().m_NeedRefreshDPathBundleManifestFile = true;
    return NewManifestName();
}

std::string ResourceUpdateModule::GetDataReadPath(const std::string& bundleName) {
    // Manifest names are answered before the loaded manifest is asked for, since that one has to
    // be located first.
    if (IsManifestName(bundleName))
        return IsServerNewer() || GetClientVersionType() == DPathNew ? DPath_Url() : SPath_Url();

    const auto module = AssetBundleModule::GetInst();
    if (!module || !module->GetAssetBundleManifestObject()) {
        Log::Error("[AssetBundleLoad]not load manifest:{0}", bundleName);
        return {};
    }
    // The download folder is chosen only if its check passes and the package's fails. If both
    // pass, or neither does, the package path is returned.
    const bool isDownloaded = CheckCanLoadFromDPath(bundleName) && !CheckCanLoadFromSPath(bundleName);
    return isDownloaded ? DPath_Url() : SPath_Url();
}

std::filesystem::path ResourceUpdateModule::CachedFile(std::string_view name) {
    return ListedPath(DPath_Url_WithPlatformName(), name);
}

void ResourceUpdateModule::SaveBytesToFile(const std::string& name, ByteView bytes) {
    Files::Write(CachedFile(name), bytes);
    BundleLoadManager::GetInst()->SetABNameAndDownLoadTime(name, Clocks::RealSeconds());
}

void ResourceUpdateModule::StoreDraft(const std::string& name, DraftFile& draft) {
    // Checked before the commit, so that a draft meant for another file is neither put in place
    // nor recorded under this name.
    if (draft.File() != CachedFile(name)) throw Error("the draft of {0} is not {1}'s", draft.File(), name);
    draft.Commit();
    BundleLoadManager::GetInst()->SetABNameAndDownLoadTime(name, Clocks::RealSeconds());
}
