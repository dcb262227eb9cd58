/*
 * Serves scripts and components as the front of the bundle system. Template loads pass through two
 * accounts: `m_kPreloadDict` counts the loads per template and knows whether a pool goes with
 * them, while `PrefabLoads` handles ids, callbacks and bundle references. `ReleaseResource`
 * settles both, clearing the pool with the last counted load. Tables, scripts and variant names
 * are fetched from `AssetBundleModule`, with an empty answer while there is no module.
 */
#include "core/bundles/resource_manager.h"

#include <algorithm>
#include <filesystem>

#include "core/bundles/asset_bundle_module.h"
#include "core/bundles/prefab_loads.h"
#include "core/pools/pool_module.h"
#include "core/script_traceback.h"
#include "launch/update/bundle_load_manager.h"
#include "platform/base/strings.h"
#include "platform/render/textures/sprite.h"
#include "platform/script/script_error.h"
#include "services/my_component_ctrl.h"

using namespace engine;
using GameBase::PoolModule;

namespace OrvoFramework {
namespace {

const RegisterComponent<ResourceManager> kResourceManagerType("ResourceManager");

constexpr const char* kTableExtension = ".json";

std::map<std::string, ResourceManager::PreloadCount> m_kPreloadDict;
std::optional<ResourceManager::ConfigFileClass> _ConfigFileClass;
const ClassState kPreloadState(m_kPreloadDict, _ConfigFileClass);

/// Panels are not counted.
bool IsPanel(std::string_view name) {
    // Asked by `LoadPrefabAsync` and `ReleaseResource` alone. A panel's load still takes a bundle
    // reference, and `LoadPrefabAsyncAndCreatePool` counts panels like any other template.
    return Contains(name, "_Panel");
}

}  // namespace

Ref<ResourceManager> ResourceManager::m_instance;
const ClassState ResourceManager::kClassState(m_instance);

Ref<ResourceManager> ResourceManager::GetInst(const Ref<GameObject>& root) {
    // `root` matters only to a call that has to make the instance; otherwise it is ignored.
    if (!m_instance) m_instance = MyComponentCtrl::Attach<ResourceManager>("_ResourceManager", false, root, true, true);
    return m_instance;
}

// Both accounts go together, since a count without its load, or the reverse, would upset later
// releases. Pools and the list of search folders are left as they are.
void ResourceManager::Reset() {
    Single<PrefabLoads>().Reset();
    m_kPreloadDict.clear();
}

void ResourceManager::LoadResource(std::function<void()> _InitOK) {
    Log::Info("[ResMgr] Init ab system.");
    if (ResourceLoadOk) {
        if (_InitOK) _InitOK();
        return;
    }
    // Tests and sets the flag in one step, so one start runs at a time. The callback of a call
    // that ends here is not kept.
    if (std::exchange(ResourceLoading, true)) return;

    BundleLoadManager::GetInst()->ABLoadMgrInit([self = Ref(this), _InitOK] {
        // Both flags change before `_InitOK` runs, so a `LoadResource` made inside that callback
        // is answered at once. The UI configuration is loaded in between, ahead of the caller's
        // own work.
        self->ResourceLoadOk = true;
        self->ResourceLoading = false;
        RunGuarded("LoadUIConfig", [] { UIAssetTables::Instance().LoadUIConfig(); });
        if (_InitOK) _InitOK();
    });
}

int ResourceManager::LoadPrefabAsync(const std::string& assetName, PrefabCallBack _CallBack) {
    // Counted before the start, because a template at hand is answered inside `Start`. A callback
    // that releases it there would otherwise find no record, and the release would stop at the
    // error.
    if (!IsPanel(assetName)) ++m_kPreloadDict[assetName].count;
    return Single<PrefabLoads>().Start(assetName, std::move(_CallBack));
}

Ref<GameObject> ResourceManager::LoadPrefabSync(const std::string& assetName) {
    return AssetBundleModule::GetInst()->LoadPrefabSync(assetName);
}

int ResourceManager::LoadPrefabAsyncAndCreatePool(const std::string& _sPrefabName, PoolCallBack _CallBack,
                                                  PoolRootType _kRootType, bool _bIsCache) {
    // Only the load that makes the record sets `cache`. If `LoadPrefabAsync` made it, the flag
    // stays false even when a pool load passes true later, whereas `isPool` is set by each pool
    // load.
    const auto [entry, isNew] = m_kPreloadDict.try_emplace(_sPrefabName);
    PreloadCount& record = entry->second;
    if (isNew) record.cache = _bIsCache;
    ++record.count;
    record.isPool = true;
    // The loaded template itself is not used: its arrival means that `PreloadPrefabSync` can now
    // make the pool from it. The callback gets the pool just as that call returns it.
    return Single<PrefabLoads>().Start(_sPrefabName, [_sPrefabName, _CallBack, _kRootType](const Ref<GameObject>&) {
        const auto pool = AssetBundleModule::GetInst()->PreloadPrefabSync(_sPrefabName, _kRootType);
        if (_CallBack) _CallBack(pool);
    });
}

// The count in `m_kPreloadDict` stays, which is why a cancelled load still needs its
// `ReleaseResource`.
void ResourceManager::CloseCallBack(int _iID) {
    Single<PrefabLoads>().CloseCallBack(_iID);
}

// One plain load and one pool load of a template give a count of 2 with `isPool` set. The first
// release leaves 1 and the pool stays; the second reaches 0, drops the record and clears the pool.
// Each of them also ends one load in `PrefabLoads`.
void ResourceManager::ReleaseResource(const std::string& _sPrefabName) {
    const auto record = m_kPreloadDict.find(_sPrefabName);
    // A panel may lack a record and goes on to the release below. For other names a missing record
    // means there is no counted load to end, so no reference is touched.
    if (record == m_kPreloadDict.end() && !IsPanel(_sPrefabName)) {
        Log::Error("[ReleaseResource]not preload this assetbundle:{0}", _sPrefabName);
        LogScriptTraceback(LogLevel::Warning);
        return;
    }
    if (record != m_kPreloadDict.end() && --record->second.count == 0) {
        // Read before the erase, which makes `record` invalid. The pool is cleared before the
        // bundle reference goes back.
        const bool hasPool = record->second.isPool;
        m_kPreloadDict.erase(record);
        if (hasPool) PoolModule::Instance()->Clear(true, _sPrefabName);
    }
    Single<PrefabLoads>().Release(_sPrefabName);
}

void ResourceManager::PreloadPrefabListAsync(const std::map<std::string, PoolRootType>& prefabs,
                                             const PoolCallBack& _CallBack) {
    for (const auto& [name, _kRootType] : prefabs) LoadPrefabAsyncAndCreatePool(name, _CallBack, _kRootType, true);
}

void ResourceManager::ClearPoolByList(std::vector<std::string> kClearTable) {
    // The whole list is filtered before the first release. A name listed twice is thus released
    // twice, even if the first release clears its pool. The list is the method's own copy, so the
    // caller's stays whole.
    std::erase_if(kClearTable, [](const std::string& name) { return !PoolModule::Instance()->CheckPoolExist(name); });
    for (const std::string& name : kClearTable) ReleaseResource(name);
}

void ResourceManager::Print() {
    for (const auto& [name, record] : m_kPreloadDict) Log::Info("[m_kPreloadDict]{0}", name);
}

std::optional<ResourceManager::PreloadCount> ResourceManager::GetPreloadCount(const std::string& _sPrefabName) {
    const auto record = m_kPreloadDict.find(_sPrefabName);
    // Hands out a copy, which later loads and releases do not change.
    return record == m_kPreloadDict.end() ? std::nullopt : std::optional(record->second);
}

ResourceManager::ConfigFileClass& ResourceManager::ConfigFile() {
    if (!_ConfigFileClass) _ConfigFileClass.emplace();
    return *_ConfigFileClass;
}

bool ResourceManager::ConfigFileClass::AddSearchPath(const std::string& fullPath, bool front) {
    if (!std::filesystem::path(fullPath).is_absolute()) throw ScriptError("{0} is not a full path", fullPath);
    // Paths are compared as text, so another spelling of the same folder is a new entry. A path
    // already listed keeps its place, even when `front` is set.
    if (std::ranges::find(searchPaths, fullPath) != searchPaths.end()) return false;
    searchPaths.insert(front ? searchPaths.begin() : searchPaths.end(), fullPath);
    return true;
}

std::optional<std::string> ResourceManager::ConfigFileClass::LoadConfig(const std::string& name,
                                                                        const std::string& ext) const {
    const auto module = AssetBundleModule::GetInst();
    // Without a module this is an empty text rather than no value, unlike the byte readers below.
    // `LoadConfigWithFunc` therefore tests for both before it calls `func`.
    return module ? module->LoadConfigString(name, ext) : std::string();
}

std::optional<std::string> ResourceManager::ConfigFileClass::LoadConfigWithFunc(
    const std::string& name, const std::function<void(const std::string&)>& func, const std::string& ext) const {
    std::optional<std::string> text = LoadConfig(name, ext);
    if (func && text && !text->empty()) func(*text);
    return text;
}

std::optional<std::string> ResourceManager::LoadConfig(const std::string& configName) {
    return ConfigFile().LoadConfig(configName, kTableExtension);
}

std::optional<Bytes> ResourceManager::LoadConfigBytes(const std::string& configName) {
    return LoadFile(configName, kTableExtension);
}

std::optional<Bytes> ResourceManager::LoadFile(const std::string& _sFileName, const std::string& _sExtName) {
    const auto module = AssetBundleModule::GetInst();
    return module ? module->LoadConfigBytes(_sFileName, _sExtName) : std::nullopt;
}

std::optional<Bytes> ResourceManager::LoadLuaFile(const std::string& _sFileName) {
    const auto module = AssetBundleModule::GetInst();
    return module ? module->LoadLua(_sFileName) : std::nullopt;
}

std::string ResourceManager::GetConfigVariantName() {
    const auto module = AssetBundleModule::GetInst();
    return module ? module->GetConfigVariantName() : std::string();
}

std::string ResourceManager::GetDefaultConfigPath(const std::string& configName) {
    const std::vector<std::string> parts = Split(configName, '/');
    // A name without a slash has one part, which leaves no folder to put the variant under.
    if (parts.size() < 2) throw Error("the table name \"{0}\" has no folder", configName);
    return Format("{0}/{1}/{2}", parts[0], GetConfigVariantName(), parts[1]);
}

bool ResourceManager::CheckAndListenLoadFinish(std::function<void()> act) {
    const auto module = AssetBundleModule::GetInst();
    // Without a module the answer is false and `act` is dropped, so the caller must not wait for
    // it.
    return module && module->CheckAndListenLoadFinish(std::move(act));
}

Ref<Sprite> ResourceManager::LoadSpriteFromResources(std::string_view _sAtlasPath, std::string_view _sSpriteName) {
    // Loads all sprites under the path and returns the first whose name matches exactly, or null
    // when none does.
    for (const Ref<Sprite>& sprite : Resources::LoadAll<Sprite>(_sAtlasPath)) {
        if (sprite->GetName() == _sSpriteName) return sprite;
    }
    return nullptr;
}

}  // namespace OrvoFramework
