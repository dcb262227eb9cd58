// Requests for bundles, assets and downloads, and the frame step that finishes them.
#include <algorithm>

#include "core/bundles/asset_bundle_download.h"
#include "core/bundles/asset_bundle_load.h"
#include "core/bundles/asset_bundle_module.h"
#include "core/bundles/asset_load.h"
#include "core/script_traceback.h"
#include "launch/string_const.h"

using namespace engine;
using enum LoadedABType;

namespace {

constexpr int kDownloadFailedText = 108;

}  // namespace

std::shared_ptr<LoadedAB> AssetBundleModule::FindOpen(const std::string& bundleName) const {
    const auto found = m_LoadedAssetBundles.find(bundleName);
    return found == m_LoadedAssetBundles.end() ? nullptr : found->second;
}

AssetBundleLoad* AssetBundleModule::FindPendingOpen(const std::string& bundleName) const {
    const auto found = std::ranges::find(m_AssetBundleLoadList, bundleName, &AssetBundleLoad::name);
    return found == m_AssetBundleLoadList.end() ? nullptr : found->get();
}

void AssetBundleModule::LoadAssetBundle(const std::string& bundleName, const std::string& referrer, LoadedABType type,
                                        AssetBundleLoadCallBack callback) {
    if (AssetBundleLoad* pending = FindPendingOpen(bundleName)) {
        pending->AddReferrer(referrer);
        pending->AddCallBack(std::move(callback));
    } else if (const auto open = FindOpen(bundleName)) {
        if (type == RELEASE_ROOT_ON_CHANGE_SCENE && open->Type != RESIDENT) open->Type = type;
        open->AddDependenciesBy(referrer);
        if (callback) callback(*open);
    } else {
        LoadDependencies(bundleName);
        m_AssetBundleLoadList.push_back(
            std::make_shared<AssetBundleLoad>(bundleName, referrer, type, std::move(callback)));
    }
}

void AssetBundleModule::LoadDependencies(const std::string& bundleName) {
    if (!AssetBundleManifestObject) return;
    for (const std::string& dependency : AssetBundleManifestObject->GetDirectDependencies(bundleName)) {
        if (dependency.empty()) {
            Log::Error("[LoadDependencies] there is an empty dependence:{0}", bundleName);
        } else {
            LoadAssetBundle(RemapVariantName(dependency), bundleName, UNLOAD_BY_DEPENDENCES, nullptr);
        }
    }
}

void AssetBundleModule::LoadAssetBundleAsync(const std::string& bundleName, const std::string& assetName,
                                             LoadedABType type, AssetLoadCallBack action,
                                             const std::string& referenceKey, ObjectKind kind, bool unloadMode) {
    const std::string variantName = RemapVariantName(bundleName);
    if (variantName.empty()) return;

    const auto onOpen = [this, assetName, action, kind, unloadMode](LoadedAB& bundle) {
        if (!unloadMode) bundle.UnloadMode = false;
        if (action) LoadAssetFrom(bundle, assetName, action, kind);
    };
    LoadAssetBundle(variantName, referenceKey.empty() ? RootReference : referenceKey, type, onOpen);
}

void AssetBundleModule::LoadAssetFrom(LoadedAB& bundle, const std::string& assetName, AssetLoadCallBack action,
                                      ObjectKind kind) {
    const std::string key = bundle.name + "." + assetName;
    const auto pending = std::ranges::find(m_AssetLoadList, key, &KeyedAssetLoad::key);
    if (assetName.empty()) {
        action(nullptr);
    } else if (pending != m_AssetLoadList.end()) {
        pending->load->AddCallBack(std::move(action));
    } else if (auto load = bundle.GetAssetAsync(assetName, std::move(action), kind)) {
        m_AssetLoadList.push_back({key, std::move(load)});
    }
}

Ref<Object> AssetBundleModule::LoadAssetBundleSync(const std::string& bundleName, const std::string& assetName,
                                                   const std::string& referenceKey) {
    const std::string variantName = RemapVariantName(bundleName);
    if (const auto bundle = GetLoadedAssetBundle(variantName, referenceKey)) return bundle->GetAsset(assetName);
    if (!IsResetting)
        Log::Error("[LoadAssetBundleSync]must preload before use this method:{0},{1}", variantName, assetName);
    LogScriptTraceback(LogLevel::Warning);
    return nullptr;
}

std::shared_ptr<LoadedAB> AssetBundleModule::GetLoadedAssetBundle(const std::string& bundleName,
                                                                  const std::string& referenceKey) {
    const auto bundle = FindOpen(bundleName);
    if (!bundle) return nullptr;
    if (!referenceKey.empty()) bundle->AddDependenciesBy(referenceKey);
    if (!AssetBundleManifestObject) return bundle;

    const auto isOpen = [this](const std::string& name) { return name.empty() || FindOpen(RemapVariantName(name)); };
    return std::ranges::all_of(AssetBundleManifestObject->GetAllDependencies(bundleName), isOpen) ? bundle : nullptr;
}

bool AssetBundleModule::CheckAndListenLoadFinish(Done act) {
    if (!IsLoadingAB()) return false;
    m_resLoadFinishAction = std::move(act);
    return true;
}

void AssetBundleModule::DownLoadAssetBundle(const std::string& bundleName, AssetBundleLoadCallBack callback) {
    if (const auto running = m_DownLoadList.find(bundleName); running != m_DownLoadList.end()) {
        running->second->AddCallBack(nullptr, std::move(callback));
        return;
    }
    const DownloadCallBack open = std::bind_front(&AssetBundleModule::LoadAssetBundle, this);
    m_DownLoadList.emplace(bundleName, std::make_shared<AssetBundleDownload>(bundleName, open, std::move(callback)));
}

float AssetBundleModule::GetDownLoadFileInfo(const std::string& bundleName) {
    if (!instance || instance->IsInDownLoadList(bundleName)) return 0;
    return instance->m_DownLoadList.at(bundleName)->GetProgress();
}

void AssetBundleModule::OnFrame() {
    const bool wasLoading = IsLoadingAB();
    if (!m_DownLoadList.empty()) UpdateDownload();
    if (!m_AssetBundleLoadList.empty()) UpdateAssetBundleLoad();
    if (!m_AssetLoadList.empty()) UpdateAssetLoad();
    if (wasLoading) TellFinishListener();
}

void AssetBundleModule::UpdateDownload() {
    if (m_bIsError) {
        ShowRetryBox();
        return;
    }
    for (const auto& [name, download] : std::map(m_DownLoadList)) {
        if (!download->IsDone()) continue;
        bool isStored = false;
        RunGuarded(name, [&] { isStored = download->OnFinish(); });
        if (isStored) {
            m_DownLoadList.erase(name);
        } else {
            m_bIsError = true;
        }
    }
}

void AssetBundleModule::ShowRetryBox() {
    const auto& show = Single<BundleHooks>().showRetryBox;
    if (!show) return;
    show(StringConst::GetText(kDownloadFailedText), [self = Ref(this)] {
        if (self) self->RetryDownloads();
    });
}

void AssetBundleModule::RetryDownloads() {
    m_bIsError = false;
    for (const auto& [name, download] : m_DownLoadList) download->Retry();
}

void AssetBundleModule::UpdateAssetBundleLoad() {
    const auto isPending = [this](const std::string& name) { return FindPendingOpen(name) != nullptr; };
    const auto isOpen = [this](const std::string& name) { return FindOpen(name) != nullptr; };

    for (const auto& load : std::vector(m_AssetBundleLoadList)) {
        if (!load->IsDone() || std::ranges::any_of(load->Dependeccies, isPending)) continue;
        if (std::erase(m_AssetBundleLoadList, load) == 0) continue;  // a callback has reset the module
        if (load->HasBundle() && std::ranges::all_of(load->Dependeccies, isOpen)) {
            FinishOpen(*load);
        } else {
            FailOpen(*load);
        }
    }
}

void AssetBundleModule::FinishOpen(AssetBundleLoad& load) {
    std::shared_ptr<LoadedAB> bundle;
    const std::vector<AssetBundleLoadCallBack> callbacks = load.OnFinish(bundle);
    m_LoadedAssetBundles[bundle->name] = bundle;
    for (const AssetBundleLoadCallBack& callback : callbacks) {
        try {
            callback(*bundle);
        } catch (const std::exception& error) {
            Log::Error("[UpdateAssetBundleLoad] asset:{0},error:{1}", bundle->name, error.what());
        }
    }
}

void AssetBundleModule::FailOpen(const AssetBundleLoad& load) {
    Log::Error("[UpdateAssetBundleLoad] asset:{0},error:{1}", load.name,
               load.HasBundle() ? "a bundle that it depends on did not open" : "it did not open");
    ReleaseDependencies(load.name);
}

void AssetBundleModule::UpdateAssetLoad() {
    for (const KeyedAssetLoad& entry : std::vector(m_AssetLoadList)) {
        if (!entry.load->IsDone()) continue;
        const auto isThisLoad = [&](const KeyedAssetLoad& other) { return other.load == entry.load; };
        if (std::erase_if(m_AssetLoadList, isThisLoad) > 0) entry.load->OnFinish();
    }
}

void AssetBundleModule::TellFinishListener() {
    if (m_resLoadFinishAction && !IsLoadingAB()) std::exchange(m_resLoadFinishAction, nullptr)();
}
