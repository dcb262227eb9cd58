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

constexpr std::string_view kScriptPostfix = sizeof(void*) == 8 ? "_64" : "";
constexpr const char* kTableFolder = "Config/";

std::string BundleNamed(std::string_view stem) {
    return AssetBundleModule::GetABFileName({}, ToLower(stem), BundleNames::kSuffix);
}

/// An asset of another class counts as none.
template <class T>
AssetLoadCallBack Narrowing(std::function<void(Ref<T>)> callback) {
    return [callback = std::move(callback)](const Ref<Object>& asset) {
        if (callback) callback(asset.As<T>());
    };
}

}  // namespace

std::optional<std::string> AssetBundleModule::FindPrefabBundle(const std::string& name) const {
    const auto found = m_PrefabDict.find(ToLower(name));
    if (found != m_PrefabDict.end()) return found->second;
    Log::Error("[LoadPrefabAsync]no this prefab:{0}", name);
    return std::nullopt;
}

void AssetBundleModule::LoadPrefabAsync(const std::string& name, std::function<void(Ref<GameObject>)> callback,
                                        const std::string& referenceKey) {
    if (const auto bundleName = FindPrefabBundle(name)) {
        LoadAssetBundleAsync(*bundleName, name, UNLOAD_BY_DEPENDENCES, Narrowing(std::move(callback)), referenceKey);
    } else {
        LogScriptTraceback(LogLevel::Warning);
    }
}

Ref<GameObject> AssetBundleModule::LoadPrefabSync(const std::string& name, const std::string& referenceKey) {
    const auto bundleName = FindPrefabBundle(name);
    return bundleName ? LoadAssetBundleSync(*bundleName, name, referenceKey).As<GameObject>() : nullptr;
}

void AssetBundleModule::LoadSprite(UIConfigTypeEnum type, int id, std::function<void(Ref<Sprite>)> callback,
                                   bool unloadMode) {
    const auto row = UIAssetTables::Instance().GetUIConfig(type, id);
    if (!row) return;
    const std::string bundleName = BundleNamed(row->ABName);
    if (row->ABName.empty() || row->AssetName.empty()) {
        Log::Error("NULL>>BundleName:{0},AssetName:{1},Type:{2},Id:{3}", bundleName, row->AssetName, type, id);
        LogScriptTraceback(LogLevel::Warning);
    }

    const auto answer = [bundleName, row, callback](const Ref<Object>& asset) {
        const Ref<Sprite> sprite = asset.As<Sprite>();
        if (!sprite) Log::Error("[LoadSprite] sprite load error:{0},{1}", bundleName, row->AssetName);
        if (callback) callback(sprite);
    };
    LoadAssetBundleAsync(bundleName, row->AssetName, RELEASE_ROOT_ON_CHANGE_SCENE, answer, {}, ObjectKind::Of<Sprite>(),
                         unloadMode);
}

Ref<AudioClip> AssetBundleModule::LoadSE(const std::string& name) {
    return LoadAssetBundleSync(BundleNamed("se"), name).As<AudioClip>();
}

void AssetBundleModule::LoadBGM(const std::string& name, std::function<void(Ref<AudioClip>)> callback) {
    LoadAssetBundleAsync(BundleNamed(name), name, UNLOAD_BY_DEPENDENCES, Narrowing(std::move(callback)));
}

void AssetBundleModule::LoadSceneAsync(const std::string& sceneName, Done callback) {
    LoadAssetBundleAsync(BundleNamed(sceneName), {}, UNLOAD_BY_DEPENDENCES, [callback](const Ref<Object>&) {
        if (callback) callback();
    });
}

Ref<TextAsset> AssetBundleModule::GetTextAsset(std::string_view file, std::string_view ext, std::string_view postfix) {
    std::string stem = "Lua";
    if (const size_t slash = file.rfind('/'); slash != std::string_view::npos && slash > 0) {
        stem += "_" + ReplaceAll(file.substr(0, slash), "/", "_");
        file.remove_prefix(slash + 1);
    }
    const std::string assetName = Format("{0}{1}.bytes", file, file.ends_with(ext) ? "" : ext);
    return LoadAssetBundleSync(BundleNamed(stem.append(postfix)), assetName).As<TextAsset>();
}

std::optional<Bytes> AssetBundleModule::LoadConfigFile(std::string_view file, std::string_view ext,
                                                       std::string_view postfix) {
    const Ref<TextAsset> asset = GetTextAsset(file, ext, postfix);
    return asset ? std::optional(asset->GetBytes()) : std::nullopt;
}

std::optional<std::string> AssetBundleModule::LoadStringFromConfigFile(std::string_view file, std::string_view ext) {
    const Ref<TextAsset> asset = GetTextAsset(file, ext);
    return asset ? std::optional(asset->GetText()) : std::nullopt;
}

std::optional<Bytes> AssetBundleModule::LoadConfig(const std::string& name, std::string_view ext) {
    return LoadConfigFile(kTableFolder + name, ext);
}

std::optional<std::string> AssetBundleModule::LoadConfigString(const std::string& name, std::string_view ext) {
    return LoadStringFromConfigFile(kTableFolder + name, ext);
}

std::optional<Bytes> AssetBundleModule::LoadLua(std::string_view file) {
    return LoadConfigFile(file, ".lua", kScriptPostfix);
}

std::shared_ptr<GameBase::GameObjectPool> AssetBundleModule::PreloadPrefabSync(const std::string& name,
                                                                               PoolRootType rootType) {
    const auto& getPoolRoot = Single<BundleHooks>().getPoolRoot;
    const Ref<GameObject> root = getPoolRoot ? getPoolRoot(rootType) : nullptr;
    return PoolModule::Instance()->CreatePool(name, nullptr, 1, false, root, &InitializeTimeLineSync);
}

void AssetBundleModule::InitializeTimeLineSync(const Ref<GameObject>& object) {
    if (const auto& preload = Single<BundleHooks>().preloadTimeline) preload(*object);
}
