// One load for each kind of content, with the rule that names its bundle and its asset.
#include "core/bundles/asset_bundle_module.h"
#include "core/pools/pool_module.h"
#include "core/script_traceback.h"
#include "platform/assets/bundle_names.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/strings.h"
#include "platform/render/textures/sprite.h"

using namespace engine;
using GameBase::PoolModule;
using enum LoadedABType;

namespace {

// Goes into the bundle's name, not the asset's: 64-bit and 32-bit processes read their scripts
// from different bundles.
constexpr std::string_view kScriptPostfix = sizeof(void*) == 8 ? "_64" : "";
constexpr const char* kTableFolder = "Config/";

// Gives the name before variant remapping. The load methods remap it themselves, while code that
// looks into the module's tables must call RemapVariantName first.
std::string BundleNamed(std::string_view stem) {
    return AssetBundleModule::GetABFileName({}, ToLower(stem), BundleNames::kSuffix);
}

/// An asset of another class counts as none.
template <class T>
AssetLoadCallBack Narrowing(std::function<void(Ref<T>)> _kCallBack) {
    // The wrapper is never empty, even around an empty _kCallBack, so LoadAssetBundleAsync still
    // loads the asset and leaves it in the bundle's cache.
    return [_kCallBack = std::move(_kCallBack)](const Ref<Object>& asset) {
        if (_kCallBack) _kCallBack(asset.As<T>());
    };
}

}  // namespace

std::optional<std::string> AssetBundleModule::FindPrefabBundle(const std::string& name) const {
    // The lookup is in lower case, so the keys of m_PrefabDict must be lower case too.
    const auto found = m_PrefabDict.find(ToLower(name));
    if (found != m_PrefabDict.end()) return found->second;
    Log::Error("[LoadPrefabAsync]no this prefab:{0}", name);
    return std::nullopt;
}

// A name that is not in the prefab table is logged with the script's traceback, and _kCallBack is
// not called.
void AssetBundleModule::LoadPrefabAsync(const std::string& name, std::function<void(Ref<GameObject>)> _kCallBack,
                                        const std::string& _sReferenceKey) {
    if (const auto _sAssetBundleName = FindPrefabBundle(name)) {
        LoadAssetBundleAsync(*_sAssetBundleName, name, UNLOAD_BY_DEPENDENCES, Narrowing(std::move(_kCallBack)),
                             _sReferenceKey);
    } else {
        LogScriptTraceback(LogLevel::Warning);
    }
}

// Works only when the prefab's bundle is open already. An unknown name and a closed bundle both
// give null.
Ref<GameObject> AssetBundleModule::LoadPrefabSync(const std::string& name, const std::string& _sReferenceKey) {
    const auto _sAssetBundleName = FindPrefabBundle(name);
    return _sAssetBundleName ? LoadAssetBundleSync(*_sAssetBundleName, name, _sReferenceKey).As<GameObject>() : nullptr;
}

void AssetBundleModule::LoadSprite(UIConfigTypeEnum type, int id, std::function<void(Ref<Sprite>)> _kCallBack,
                                   bool _bUnloadMode) {
    const auto row = UIAssetTables::Instance().GetUIConfig(type, id);
    if (!row) return;
    const std::string _sAssetBundleName = BundleNamed(row->ABName);
    if (row->ABName.empty() || row->AssetName.empty()) {
        // The request goes on after this error. With an empty AssetName, LoadAssetFrom answers
        // null once the bundle is open, so the requester still hears of it.
        Log::Error("NULL>>BundleName:{0},AssetName:{1},Type:{2},Id:{3}", _sAssetBundleName, row->AssetName, type, id);
        LogScriptTraceback(LogLevel::Warning);
    }

    const auto answer = [_sAssetBundleName, row, _kCallBack](const Ref<Object>& asset) {
        const Ref<Sprite> sprite = asset.As<Sprite>();
        if (!sprite) Log::Error("[LoadSprite] sprite load error:{0},{1}", _sAssetBundleName, row->AssetName);
        if (_kCallBack) _kCallBack(sprite);
    };
    // This type keeps the bundle until ReleaseDependenceOnChangeScene runs, so a sprite needs no
    // release by its user. The kind is passed because a texture can have the same name as its
    // sprite.
    LoadAssetBundleAsync(_sAssetBundleName, row->AssetName, RELEASE_ROOT_ON_CHANGE_SCENE, answer, {},
                         ObjectKind::Of<Sprite>(), _bUnloadMode);
}

Ref<AudioClip> AssetBundleModule::LoadSE(const std::string& name) {
    // Sound effects share one bundle, which must be open before the first of them is asked for. A
    // piece of music has a bundle of its own, named after it.
    return LoadAssetBundleSync(BundleNamed("se"), name).As<AudioClip>();
}

void AssetBundleModule::LoadBGM(const std::string& name, std::function<void(Ref<AudioClip>)> _kCallBack) {
    LoadAssetBundleAsync(BundleNamed(name), name, UNLOAD_BY_DEPENDENCES, Narrowing(std::move(_kCallBack)));
}

// Covers both stages of LoadBGM: the bundle that is still opening, and then the clip that is being
// loaded from it.
bool AssetBundleModule::IsLoadingBGM(const std::string& name) {
    const std::string bundle = RemapVariantName(BundleNamed(name));
    const std::string key = bundle + "." + name;
    return FindPendingOpen(bundle) ||
           std::ranges::find(m_AssetLoadList, key, &KeyedAssetLoad::key) != m_AssetLoadList.end();
}

// Opens the scene's bundle and loads no asset from it. The callback reports that the bundle is
// open; entering the scene is left to the caller.
void AssetBundleModule::LoadSceneAsync(const std::string& _sSceneName, Done _kCallBack) {
    LoadAssetBundleAsync(BundleNamed(_sSceneName), {}, UNLOAD_BY_DEPENDENCES, [_kCallBack](const Ref<Object>&) {
        if (_kCallBack) _kCallBack();
    });
}

std::string AssetBundleModule::SceneBundleOf(const std::string& _sSceneName) {
    return RemapVariantName(BundleNamed(_sSceneName));
}

bool AssetBundleModule::HasSceneBundle(const std::string& _sSceneName) {
    // Without a manifest there is no list to check against, and every scene counts as present.
    if (!AssetBundleManifestObject) return true;
    const std::string bundle = SceneBundleOf(_sSceneName);
    return FindOpen(bundle) || std::ranges::count(AssetBundleManifestObject->GetAllAssetBundles(), bundle) > 0;
}

bool AssetBundleModule::IsLoadingScene(const std::string& _sSceneName) {
    return FindPendingOpen(SceneBundleOf(_sSceneName)) != nullptr;
}

// The folder names the bundle and the rest names the asset. For "ui/main/Login" with ".lua" and
// "_64", the stem is "Lua_ui_main_64", which BundleNamed puts in lower case, and the asset is
// "Login.lua.bytes". A file without a folder is looked for in the "Lua" bundle.
Ref<TextAsset> AssetBundleModule::GetTextAsset(std::string_view file, std::string_view _sExt,
                                               std::string_view postfix) {
    std::string stem = "Lua";
    if (const size_t slash = file.rfind('/'); slash != std::string_view::npos && slash > 0) {
        // The folder has to be read before remove_prefix cuts it off.
        stem += "_" + ReplaceAll(file.substr(0, slash), "/", "_");
        file.remove_prefix(slash + 1);
    }
    // An extension that the caller already wrote is not added twice: "Login" and "Login.lua" lead
    // to the same asset.
    const std::string _sAssetName = Format("{0}{1}.bytes", file, file.ends_with(_sExt) ? "" : _sExt);
    return LoadAssetBundleSync(BundleNamed(stem.append(postfix)), _sAssetName).As<TextAsset>();
}

std::optional<Bytes> AssetBundleModule::LoadConfigFile(std::string_view file, std::string_view _sExt,
                                                       std::string_view postfix) {
    const Ref<TextAsset> asset = GetTextAsset(file, _sExt, postfix);
    // No value means that the asset was not found, while an empty file gives a value without
    // bytes. Callers can tell the two apart.
    return asset ? std::optional(asset->GetBytes()) : std::nullopt;
}

std::optional<std::string> AssetBundleModule::LoadStringFromConfigFile(std::string_view file, std::string_view _sExt) {
    const Ref<TextAsset> asset = GetTextAsset(file, _sExt);
    return asset ? std::optional(asset->GetText()) : std::nullopt;
}

std::optional<Bytes> AssetBundleModule::LoadConfig(const std::string& name, std::string_view _sExt) {
    // The folder prefix makes the stem "Lua_Config", so tables come from one bundle unless their
    // name has a folder of its own.
    return LoadConfigFile(kTableFolder + name, _sExt);
}

std::optional<std::string> AssetBundleModule::LoadConfigString(const std::string& name, std::string_view _sExt) {
    return LoadStringFromConfigFile(kTableFolder + name, _sExt);
}

std::optional<Bytes> AssetBundleModule::LoadLua(std::string_view file) {
    return LoadConfigFile(file, ".lua", kScriptPostfix);
}

std::shared_ptr<GameBase::GameObjectPool> AssetBundleModule::PreloadPrefabSync(const std::string& name,
                                                                               PoolRootType _kRootType) {
    const auto& getPoolRoot = Single<BundleHooks>().getPoolRoot;
    // The root stays null when the hook is not set, and the pool is created all the same.
    const Ref<GameObject> root = getPoolRoot ? getPoolRoot(_kRootType) : nullptr;
    return PoolModule::Instance()->CreatePool(name, nullptr, 1, false, root, &InitializeTimeLineSync);
}

void AssetBundleModule::InitializeTimeLineSync(const Ref<GameObject>& object) {
    if (const auto& preload = Single<BundleHooks>().preloadTimeline) preload(*object);
}
