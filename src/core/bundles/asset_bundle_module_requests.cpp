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

std::shared_ptr<LoadedAB> AssetBundleModule::FindOpen(const std::string& _sAssetBundleName) const {
    const auto found = m_LoadedAssetBundles.find(_sAssetBundleName);
    return found == m_LoadedAssetBundles.end() ? nullptr : found->second;
}

// The list owns the result, so the pointer is good until that load is taken off the list.
AssetBundleLoad* AssetBundleModule::FindPendingOpen(const std::string& _sAssetBundleName) const {
    const auto found = std::ranges::find(m_AssetBundleLoadList, _sAssetBundleName, &AssetBundleLoad::name);
    return found == m_AssetBundleLoadList.end() ? nullptr : found->get();
}

// Takes one of three ways: join an opening that is under way, add a referrer to an open bundle, or
// start a new opening. For an open bundle the callback runs before this method returns, so callers
// must be ready for an immediate answer.
void AssetBundleModule::LoadAssetBundle(const std::string& _sAssetBundleName, const std::string& referrer,
                                        LoadedABType _eType, AssetBundleLoadCallBack _kCallBack) {
    if (AssetBundleLoad* pending = FindPendingOpen(_sAssetBundleName)) {
        pending->AddReferrer(referrer);
        pending->AddCallBack(std::move(_kCallBack));
    } else if (const auto open = FindOpen(_sAssetBundleName)) {
        // A request that lasts until the scene changes converts an open bundle to that rule, but a
        // RESIDENT one keeps its type.
        if (_eType == RELEASE_ROOT_ON_CHANGE_SCENE && open->Type != RESIDENT) open->Type = _eType;
        open->AddDependenciesBy(referrer);
        if (_kCallBack) _kCallBack(*open);
    } else {
        // Dependencies are queued before the bundle itself. UpdateAssetBundleLoad walks the list
        // in order, so a dependency and its dependent that are both done can open in the same
        // sweep. An open or pending bundle does not come here again, so its dependencies are
        // referred to once for each opening.
        LoadDependencies(_sAssetBundleName);
        m_AssetBundleLoadList.push_back(
            std::make_shared<AssetBundleLoad>(_sAssetBundleName, referrer, _eType, std::move(_kCallBack)));
    }
}

void AssetBundleModule::LoadDependencies(const std::string& _sAssetBundleName) {
    if (!AssetBundleManifestObject) return;
    for (const std::string& dependency : AssetBundleManifestObject->GetDirectDependencies(_sAssetBundleName)) {
        if (dependency.empty()) {
            Log::Error("[LoadDependencies] there is an empty dependence:{0}", _sAssetBundleName);
        } else {
            // The dependent's name serves as the reference key, and ReleaseDependencies later
            // gives the reference back under that same name.
            LoadAssetBundle(RemapVariantName(dependency), _sAssetBundleName, UNLOAD_BY_DEPENDENCES, nullptr);
        }
    }
}

void AssetBundleModule::LoadAssetBundleAsync(const std::string& _sAssetBundleName, const std::string& _sAssetName,
                                             LoadedABType _eType, AssetLoadCallBack _Action,
                                             const std::string& _sReferenceKey, ObjectKind _Type, bool _bUnloadMode) {
    const std::string variantName = RemapVariantName(_sAssetBundleName);
    // A request whose remapped name is empty ends here, without an answer to _Action.
    if (variantName.empty()) return;

    const auto onOpen = [this, _sAssetName, _Action, _Type, _bUnloadMode](LoadedAB& bundle) {
        // One request with _bUnloadMode false is enough to clear the flag, and a later request
        // with true does not set it again. LoadedAB::Unload reads it.
        if (!_bUnloadMode) bundle.UnloadMode = false;
        if (_Action) LoadAssetFrom(bundle, _sAssetName, _Action, _Type);
    };
    LoadAssetBundle(variantName, _sReferenceKey.empty() ? RootReference : _sReferenceKey, _eType, onOpen);
}

void AssetBundleModule::LoadAssetFrom(LoadedAB& bundle, const std::string& _sAssetName, AssetLoadCallBack _Action,
                                      ObjectKind _Type) {
    // IsLoadingBGM builds the same key, bundle name, dot, asset name, to look for a pending load.
    // Change both together.
    const std::string key = bundle.name + "." + _sAssetName;
    const auto pending = std::ranges::find(m_AssetLoadList, key, &KeyedAssetLoad::key);
    if (_sAssetName.empty()) {
        // Without an asset name the request is for the bundle alone, and the null answer means
        // that it is open. LoadSceneAsync relies on this.
        _Action(nullptr);
    } else if (pending != m_AssetLoadList.end()) {
        pending->load->AddCallBack(std::move(_Action));
    } else if (auto load = bundle.GetAssetAsync(_sAssetName, std::move(_Action), _Type)) {
        m_AssetLoadList.push_back({key, std::move(load)});
    }
}

// Reads from a bundle that is already open, and starts no opening itself. If the bundle or one of
// its dependencies is not open, the result is null and the script's traceback is logged.
Ref<Object> AssetBundleModule::LoadAssetBundleSync(const std::string& _sAssetBundleName, const std::string& _sAssetName,
                                                   const std::string& _sReferenceKey) {
    const std::string variantName = RemapVariantName(_sAssetBundleName);
    if (const auto bundle = GetLoadedAssetBundle(variantName, _sReferenceKey)) return bundle->GetAsset(_sAssetName);
    if (!IsResetting)
        Log::Error("[LoadAssetBundleSync]must preload before use this method:{0},{1}", variantName, _sAssetName);
    LogScriptTraceback(LogLevel::Warning);
    return nullptr;
}

// Gives the bundle only when everything it depends on, directly or not, is open as well. With a
// key it also adds a referrer. Without a manifest the dependencies are unknown, and being open is
// enough.
std::shared_ptr<LoadedAB> AssetBundleModule::GetLoadedAssetBundle(const std::string& _sAssetBundleName,
                                                                  const std::string& _sReferenceKey) {
    const auto bundle = FindOpen(_sAssetBundleName);
    if (!bundle) return nullptr;
    if (!_sReferenceKey.empty()) bundle->AddDependenciesBy(_sReferenceKey);
    if (!AssetBundleManifestObject) return bundle;

    // An empty name counts as open because LoadDependencies skips such entries, so waiting for one
    // would never end.
    const auto isOpen = [this](const std::string& name) { return name.empty() || FindOpen(RemapVariantName(name)); };
    return std::ranges::all_of(AssetBundleManifestObject->GetAllDependencies(_sAssetBundleName), isOpen) ? bundle
                                                                                                         : nullptr;
}

// False means that nothing is loading and that act was dropped, so the caller has to go on by
// itself. There is one slot: a second listener registered during the same loading replaces the
// first.
bool AssetBundleModule::CheckAndListenLoadFinish(Done act) {
    if (!IsLoadingAB()) return false;
    m_resLoadFinishAction = std::move(act);
    return true;
}

void AssetBundleModule::DownLoadAssetBundle(const std::string& _sAssetBundleName, AssetBundleLoadCallBack _kCallBack) {
    if (const auto running = m_DownLoadList.find(_sAssetBundleName); running != m_DownLoadList.end()) {
        running->second->AddCallBack(nullptr, std::move(_kCallBack));
        return;
    }
    // The download is handed LoadAssetBundle as a function, so it can open what it has fetched
    // without knowing the module.
    const DownloadCallBack open = std::bind_front(&AssetBundleModule::LoadAssetBundle, this);
    m_DownLoadList.emplace(_sAssetBundleName,
                           std::make_shared<AssetBundleDownload>(_sAssetBundleName, open, std::move(_kCallBack)));
}

float AssetBundleModule::GetDownLoadFileInfo(const std::string& _sAssetBundleName) {
    if (!instance || instance->IsInDownLoadList(_sAssetBundleName)) return 0;
    return instance->m_DownLoadList.at(_sAssetBundleName)->GetProgress();
}

void AssetBundleModule::OnFrame() {
    // Taken before the steps run, so that the listener is told in the frame in which the loading
    // ends, and idle frames skip the check.
    const bool wasLoading = IsLoadingAB();
    // The steps run in the order in which work flows. A bundle opened by the second step can queue
    // asset loads that the third step already polls in this frame.
    if (!m_DownLoadList.empty()) UpdateDownload();
    if (!m_AssetBundleLoadList.empty()) UpdateAssetBundleLoad();
    if (!m_AssetLoadList.empty()) UpdateAssetLoad();
    if (wasLoading) TellFinishListener();
}

void AssetBundleModule::UpdateDownload() {
    // After a failure no download is finished until RetryDownloads clears the flag. Until then
    // each frame asks for the box again, which the hook has to tolerate.
    if (m_bIsError) {
        ShowRetryBox();
        return;
    }
    // The loop walks a copy, since finished downloads are erased from the table on the way.
    for (const auto& [name, download] : std::map(m_DownLoadList)) {
        if (!download->IsDone()) continue;
        // Starts as false, so an OnFinish that does not get as far as returning true counts as a
        // failure. The download then stays in the table, where RetryDownloads finds it.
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
        // A load waits until none of its dependencies is pending, even when its own bundle is
        // ready.
        if (!load->IsDone() || std::ranges::any_of(load->Dependeccies, isPending)) continue;
        if (std::erase(m_AssetBundleLoadList, load) == 0) continue;  // a callback has reset the module
        // A dependency that failed is neither pending nor open, so failure travels upwards. If A
        // needs B and B did not open, B has left the list without entering the table, and A fails
        // too.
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
    // The table is filled before the callbacks run, so a callback that asks for this bundle again
    // finds it open. The local pointer keeps the bundle alive if a callback has it removed.
    m_LoadedAssetBundles[bundle->name] = bundle;
    for (const AssetBundleLoadCallBack& _kCallBack : callbacks) {
        // Each callback has its own guard, so one that throws does not keep the others from their
        // answer.
        try {
            _kCallBack(*bundle);
        } catch (const std::exception& error) {
            Log::Error("[UpdateAssetBundleLoad] asset:{0},error:{1}", bundle->name, error.what());
        }
    }
}

void AssetBundleModule::FailOpen(const AssetBundleLoad& load) {
    Log::Error("[UpdateAssetBundleLoad] asset:{0},error:{1}", load.name,
               load.HasBundle() ? "a bundle that it depends on did not open" : "it did not open");
    // LoadDependencies had already made this bundle a referrer of its dependencies. Without this
    // release, those that did open would be held by a bundle that is not there.
    ReleaseDependencies(load.name);
}

void AssetBundleModule::UpdateAssetLoad() {
    for (const KeyedAssetLoad& entry : std::vector(m_AssetLoadList)) {
        if (!entry.load->IsDone()) continue;
        const auto isThisLoad = [&](const KeyedAssetLoad& other) { return other.load == entry.load; };
        // The entry leaves the list before its callbacks run, so a request made inside one cannot
        // join a load that is already finishing. An erase count of 0 means that an earlier
        // callback dropped the entry, and it is not answered.
        if (std::erase_if(m_AssetLoadList, isThisLoad) > 0) entry.load->OnFinish();
    }
}

void AssetBundleModule::TellFinishListener() {
    // The slot is emptied before the call, so the listener can register a new one without losing
    // it.
    if (m_resLoadFinishAction && !IsLoadingAB()) std::exchange(m_resLoadFinishAction, nullptr)();
}
