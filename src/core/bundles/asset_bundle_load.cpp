/*
 * Turns the name of a bundle into a file and opens it, either at once or through a request that
 * can be polled. Locate decides by the folder whether the file is a shipped one, which may go by
 * another name and need a mask key, or one kept under its own name. A load object starts its
 * request on construction, gathers referrers and callbacks while that runs, and passes them on in
 * OnFinish.
 */
#include "core/bundles/asset_bundle_load.h"

#include "core/bundles/asset_bundle_module.h"
#include "launch/client.h"
#include "launch/package/streaming_assets_loader.h"
#include "launch/update/resource_update_module.h"
#include "platform/assets/bundle_names.h"
#include "platform/os/safe_path.h"
#include "services/tables/json_manager.h"

using namespace engine;

namespace {

constexpr std::string_view kNameMapFile = "ABDESNameDict.json";

/// From the name of each shipped bundle to the name of its file. Empty until it has been read.
Json ABDESNameDict;
const ClassState kNameMapState(ABDESNameDict);

// A key of 0 means that the file is opened as it is; any other value sends it to the XOR loaders.
struct StoredBundle {
    std::filesystem::path file;
    int maskKey = 0;
};

std::string PlatformFolderIn(const std::string& root) {
    return Format("{0}{1}/", root, BundleNames::kPlatform);
}

// One flag both picks the file name and goes to the loader, so the name and the way of reading
// stay in step.
Json ReadNameMap() {
    const bool isEncrypted = Client::CheckABDESFlieIsEncrypt();
    const std::string file = PlatformFolderIn(ResourceUpdateModule::SPath_Url()) +
                             (isEncrypted ? Client::GetABDESFileName() : std::string(kNameMapFile));
    if (isEncrypted) Log::Info("ABDESNameDict.json加密后的文件:{0}", file);
    const auto text = StreamingAssetsLoader::LoadString(file, isEncrypted);
    if (!text) throw Error("the bundle name map cannot be read");
    return JsonManager::Deserialize(*text, file);
}

// Errors from the path or the name map end here as a log line and an empty result, so both open
// methods give none instead of throwing.
std::optional<StoredBundle> Locate(const std::string& folder, const std::string& _sAssetBundleName) {
    try {
        if (!folder.starts_with(ResourceUpdateModule::SPath_Url()))
            return StoredBundle{PathInside(folder, _sAssetBundleName)};
        const std::string fileName = AssetBundleLoad::GetAssetbundleName(_sAssetBundleName);
        return StoredBundle{PathInside(folder, fileName), Client::ResourceClientInfo().XORKey};
    } catch (const Error& error) {
        Log::Error("[AssetBundleLoad]cannot find the file of {0}: {1}", _sAssetBundleName, error.what());
        return std::nullopt;
    }
}

}  // namespace

AssetBundleLoad::AssetBundleLoad(std::string _sAssetBundleName, std::string referrer, LoadedABType _eType,
                                 AssetBundleLoadCallBack _kCallBack)
    : name(std::move(_sAssetBundleName)), m_sDependenciesBy(std::move(referrer)), m_eType(_eType) {
    AddCallBack(std::move(_kCallBack));
    // None when the file cannot be located. IsDone is then true at once and HasBundle false, so
    // nobody waits for it.
    m_Operation = LoadAssetbundleAsync(PlatformFolderIn(ResourceUpdateModule::GetDataReadPath(name)), name);

    AssetBundleModule& module = *AssetBundleModule::GetInst();
    Dependeccies = module.GetDirectDependencies(name);
    // The manifest's own bundle is opened before there is a manifest, so it is exempt. For other
    // bundles the lack is only logged, and Dependeccies stays empty.
    if (!module.GetAssetBundleManifestObject() && !ResourceUpdateModule::IsManifestName(name)) {
        Log::Error("[AssetBundleLoad]no AssetBundleManifestObject,name:{0}", name);
    }
}

std::shared_ptr<BundleRequest> AssetBundleLoad::LoadAssetbundleAsync(const std::string& folder,
                                                                     const std::string& _sAssetBundleName) {
    const auto stored = Locate(folder, _sAssetBundleName);
    if (!stored) return nullptr;
    if (stored->maskKey != 0) return StreamingAssetsLoader::LoadXORBundle(stored->file, stored->maskKey);
    return AssetBundle::LoadFromFileAsync(stored->file);
}

std::shared_ptr<AssetBundle> AssetBundleLoad::LoadAssetbundleSync(const std::string& folder,
                                                                  const std::string& _sAssetBundleName) {
    const auto stored = Locate(folder, _sAssetBundleName);
    if (!stored) return nullptr;
    if (stored->maskKey != 0) return StreamingAssetsLoader::LoadXORBundleSync(stored->file, stored->maskKey);
    return AssetBundle::LoadFromFile(stored->file);
}

std::string AssetBundleLoad::GetAssetbundleName(const std::string& _sAssetBundleName) {
    if (Client::ResourceClientInfo().DESKey.value_or("").empty()) return _sAssetBundleName;
    // Read on first need. If reading throws, the map stays empty and the next call tries again.
    if (ABDESNameDict.empty()) ABDESNameDict = ReadNameMap();
    const auto found = ABDESNameDict.find(_sAssetBundleName);
    if (found == ABDESNameDict.end() || !found->is_string())
        throw Error("the bundle name map lacks {0}", _sAssetBundleName);
    return found->get<std::string>();
}

void AssetBundleLoad::AddCallBack(AssetBundleLoadCallBack _kCallBack) {
    if (_kCallBack) m_kCallBack.push_back(std::move(_kCallBack));
}

std::vector<AssetBundleLoadCallBack> AssetBundleLoad::OnFinish(std::shared_ptr<LoadedAB>& loaded) {
    // Call this only once HasBundle is true, as m_Operation may be none otherwise.
    loaded = std::make_shared<LoadedAB>(m_Operation->bundle, m_sDependenciesBy, m_eType);
    for (const std::string& referrer : m_LaterReferrers) loaded->AddDependenciesBy(referrer);
    if (m_eType == LoadedABType::RESIDENT) loaded->LoadAllAssets();
    // Swapping in an empty list hands each callback over just once.
    return std::exchange(m_kCallBack, {});
}
