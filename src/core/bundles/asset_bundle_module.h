#pragma once

#include <array>
#include <map>
#include <optional>

#include "core/bundles/bundle_hooks.h"
#include "core/bundles/loaded_ab.h"
#include "core/ui/ui_asset_tables.h"
#include "platform/assets/asset_bundle_manifest.h"
#include "platform/assets/text_asset.h"

class AssetBundleDownload;
class AssetBundleLoad;

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

/// The one owner of the client's bundles. It picks variants, opens bundles with their dependencies, downloads them,
/// hands out their assets and unloads them when nobody holds them. Callbacks run from its frame step, or inside the
/// request when the answer is at hand. A request for a bundle that does not open is logged and never answered.
class AssetBundleModule : public Component {
public:
    using Done = std::function<void()>;

    /// The referrer of every request that names no owner.
    static inline const std::string RootReference = "_OrvoRoot";
    /// Real seconds that a released bundle stays open at least.
    static constexpr double DelayRemoveTime = 15;

    static std::string BaseDownloadingURL;
    static AssetBundleReleaseMode ReleaseMode;

    /// None before the first `Initialize`.
    static Ref<AssetBundleModule> GetInst() { return instance; }
    /// Starts afresh. Requests may follow once there is a manifest, which may have to be downloaded first.
    static void Initialize();
    static void SetSourceAssetBundleURL(std::string path);
    /// Drops all pending work and unloads every bundle.
    void AssetBundleModuleReset();
    void AssetBundleModuleFinish() { IsResetting = false; }

    Ref<engine::AssetBundleManifest> GetAssetBundleManifestObject() const { return AssetBundleManifestObject; }
    void SetAssetBundleManifestObject(const Ref<engine::AssetBundleManifest>& manifest);

    // Names and variants.

    /// `name` + `_sExt`; the first extension asked for a name wins for good. The folder does not enter it.
    static std::string GetABFileName(std::string_view dir, const std::string& name, std::string_view _sExt);
    /// The variant of a bundle that fits the active slots, or the name in lower case when it has no variants.
    std::string RemapVariantName(const std::string& assetBundleName);
    /// The manifest's direct dependencies, remapped.
    std::vector<std::string> GetDirectDependencies(const std::string& _sAssetBundleName);

    const std::string& GetConfigVariantName() const { return m_ActiveVariants[kConfigSlot]; }
    const std::string& GetLanguageVariantName() const { return m_ActiveVariants[kLanguageSlot]; }
    const std::string& GetReviewUIVariantName() const { return m_ActiveVariants[kReviewUISlot]; }
    const std::string& GetReviewArtVariantName() const { return m_ActiveVariants[kReviewArtSlot]; }
    void SetConfigVariantName(std::string variant) { m_ActiveVariants[kConfigSlot] = std::move(variant); }
    void SetLanguageVariantName(std::string variant) { m_ActiveVariants[kLanguageSlot] = std::move(variant); }
    void SetReviewUIVariantName(std::string_view variant);
    void SetReviewArtVariantName(std::string_view variant);
    /// Takes the current language's variant into its slot.
    void GetLanguageGameSetting();

    // Requests.

    /// Opens a bundle, named as the manifest names it, and its dependencies for one referrer.
    void LoadAssetBundle(const std::string& _sAssetBundleName, const std::string& referrer, LoadedABType _eType,
                         AssetBundleLoadCallBack _kCallBack);
    /// Opens the bundle for `_sReferenceKey` and answers with the asset, or with none. Without `_bUnloadMode` the
    /// bundle's assets will survive its unloading.
    void LoadAssetBundleAsync(const std::string& _sAssetBundleName, const std::string& _sAssetName, LoadedABType _eType,
                              AssetLoadCallBack _Action, const std::string& _sReferenceKey = {},
                              engine::ObjectKind _Type = engine::ObjectKind::Of<engine::Object>(),
                              bool _bUnloadMode = true);
    /// From a bundle that is open already. A key that is not empty becomes a referrer.
    Ref<engine::Object> LoadAssetBundleSync(const std::string& _sAssetBundleName, const std::string& _sAssetName,
                                            const std::string& _sReferenceKey = {});
    /// None unless the bundle and all that it depends on are open.
    std::shared_ptr<LoadedAB> GetLoadedAssetBundle(const std::string& _sAssetBundleName,
                                                   const std::string& _sReferenceKey = {});

    /// Whether an open or an asset load is pending. Downloads do not count.
    bool IsLoadingAB() const { return !m_AssetBundleLoadList.empty() || !m_AssetLoadList.empty(); }
    /// While loads are pending, makes `act` the one listener for their end and gives true.
    bool CheckAndListenLoadFinish(Done act);

    // Downloads.

    void DownLoadAssetBundle(const std::string& _sAssetBundleName, AssetBundleLoadCallBack _kCallBack);
    /// True when the bundle is *not* being downloaded.
    bool IsInDownLoadList(const std::string& _sAssetBundleName) const {
        return !m_DownLoadList.contains(_sAssetBundleName);
    }
    /// The progress of a running download, else 0.
    static float GetDownLoadFileInfo(const std::string& _sAssetBundleName);

    // Release.

    /// Gives back one reference on a bundle, named without its suffix, or on the bundle of a template.
    void ReleaseResource(const std::string& name, const std::string& _sReferenceKey, bool _isPrefab);
    /// Gives back the references that a bundle holds on those it depends on.
    void ReleaseDependencies(const std::string& _sAssetBundleName);
    void RemoveAssetBundle(const std::string& _sAssetBundleName);
    void DelayRemoveAssetBundle(const std::shared_ptr<LoadedAB>& bundle);
    bool CheckInDelayRemoveList(const std::shared_ptr<LoadedAB>& bundle) const;
    /// A scene switch that cleans up runs these two in this order; nothing else unloads delayed bundles.
    void ReleaseDependenceOnChangeScene();
    void CheckDelayRemoveAB();

    // Loads by kind.

    /// An unknown template is logged and never answered.
    void LoadPrefabAsync(const std::string& name, std::function<void(Ref<GameObject>)> _kCallBack,
                         const std::string& _sReferenceKey = {});
    Ref<GameObject> LoadPrefabSync(const std::string& name, const std::string& _sReferenceKey = {});
    /// A missing table row is logged and never answered.
    void LoadSprite(UIConfigTypeEnum type, int id, std::function<void(Ref<engine::Sprite>)> _kCallBack,
                    bool _bUnloadMode = true);
    Ref<engine::AudioClip> LoadSE(const std::string& name);
    void LoadBGM(const std::string& name, std::function<void(Ref<engine::AudioClip>)> _kCallBack);
    /// Whether a `LoadBGM` of that name may still answer: its bundle is opening, or the clip loading.
    bool IsLoadingBGM(const std::string& name);
    /// Opens the scene's bundle, after which the scene loads by name.
    void LoadSceneAsync(const std::string& _sSceneName, Done _kCallBack);
    /// The bundle that a scene is requested from, remapped; whether the manifest lists it, and whether a
    /// `LoadSceneAsync` of that name may still answer. Without a manifest every bundle counts as listed.
    std::string SceneBundleOf(const std::string& _sSceneName);
    bool HasSceneBundle(const std::string& _sSceneName);
    bool IsLoadingScene(const std::string& _sSceneName);

    /// "Base/Game_C" with ".lua" is the asset "Game_C.lua.bytes" of the bundle "lua_base" + `postfix`.
    Ref<engine::TextAsset> GetTextAsset(std::string_view file, std::string_view _sExt, std::string_view postfix = {});
    std::optional<Bytes> LoadConfigFile(std::string_view file, std::string_view _sExt, std::string_view postfix = {});
    std::optional<std::string> LoadStringFromConfigFile(std::string_view file, std::string_view _sExt);
    std::optional<Bytes> LoadConfig(const std::string& name, std::string_view _sExt);
    std::optional<Bytes> LoadConfigBytes(const std::string& name, std::string_view _sExt) {
        return LoadConfig(name, _sExt);
    }
    std::optional<std::string> LoadConfigString(const std::string& name, std::string_view _sExt);
    std::optional<Bytes> LoadLua(std::string_view file);

    /// The pool of a template whose bundle is open; a new one makes one object ahead.
    GameBase::PoolPtr PreloadPrefabSync(const std::string& name, PoolRootType _kRootType);
    static void InitializeTimeLineSync(const Ref<GameObject>& object);

    // Start-up. Start the routines on this component, so that a reset stops them.

    /// Opens the scripts, shaders, tables and sound effects for good.
    Routine PreloadOnStart(Done _kCallBack);
    Routine PreloadLua(Done _kCallBack);
    Routine PreloadConfig(Done _kCallBack);
    void PreloadShader(Done _kCallBack);
    void PreloadSE(Done _kCallBack);
    void LoadPrefabDict();

private:
    /// In the order of their priority.
    enum VariantSlot { kConfigSlot, kLanguageSlot, kReviewUISlot, kReviewArtSlot, kSlotCount };

    struct KeyedAssetLoad {
        std::string key;
        std::shared_ptr<AssetLoad> load;
    };

    void OnFrame() override;
    void UpdateDownload();
    void UpdateAssetBundleLoad();
    void UpdateAssetLoad();
    void ShowRetryBox();
    void RetryDownloads();
    void FinishOpen(AssetBundleLoad& load);
    void FailOpen(const AssetBundleLoad& load);
    void TellFinishListener();

    void ChooseVariants();
    void OnLoadManifestAsset(LoadedAB& bundle);
    size_t FitOf(std::string_view variant) const;
    void LoadDependencies(const std::string& _sAssetBundleName);
    void LoadAssetFrom(LoadedAB& bundle, const std::string& _sAssetName, AssetLoadCallBack _Action,
                       engine::ObjectKind _Type);
    std::shared_ptr<LoadedAB> FindOpen(const std::string& _sAssetBundleName) const;
    AssetBundleLoad* FindPendingOpen(const std::string& _sAssetBundleName) const;
    /// None, after logging, for an unknown template.
    std::optional<std::string> FindPrefabBundle(const std::string& name) const;
    void PreloadResident(const std::string& _sAssetBundleName, Done _kCallBack);
    Routine PreloadTables(std::string stem);

    static Ref<AssetBundleModule> instance;
    static std::unordered_map<std::string, std::string> abFileNameDict;
    static const engine::ClassState kClassState;

    Ref<engine::AssetBundleManifest> AssetBundleManifestObject;
    std::vector<std::string> m_kbundlesWithVariant;
    std::array<std::string, kSlotCount> m_ActiveVariants;
    std::unordered_map<std::string, std::string> m_BundleToVariant;
    std::unordered_map<std::string, std::string> m_PrefabDict;  // from a template's lower-case name to its bundle

    std::map<std::string, std::shared_ptr<AssetBundleDownload>> m_DownLoadList;
    std::vector<std::shared_ptr<AssetBundleLoad>> m_AssetBundleLoadList;  // dependencies before their dependants
    std::vector<KeyedAssetLoad> m_AssetLoadList;
    std::map<std::string, std::shared_ptr<LoadedAB>> m_LoadedAssetBundles;
    std::vector<std::shared_ptr<LoadedAB>> m_DelayRemoveList;

    Done m_resLoadFinishAction;
    bool m_bIsError = false;  // a download has failed, and the player must confirm the retry
    bool IsResetting = false;
};
