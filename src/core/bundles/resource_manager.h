#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "core/bundles/bundle_hooks.h"
#include "platform/assets/resources.h"
#include "platform/scene/common.h"

namespace engine {
class Sprite;
}

namespace OrvoFramework {

/// What scripts and components ask for resources: it starts the bundle system, loads and counts templates, and reads
/// tables, scripts and packaged resources. The bundle work is `AssetBundleModule`'s.
///
/// An asynchronous load gives an id for `CloseCallBack`; a template at hand is answered before that id is returned.
/// Every load wants one `ReleaseResource`, cancelled or not.
class ResourceManager : public Component {
public:
    using PrefabCallBack = std::function<void(Ref<GameObject>)>;
    using PoolCallBack = std::function<void(GameBase::PoolPtr)>;
    using ActorCallBack = std::function<void(Ref<Component>)>;

    /// The loads of one template that have not been released.
    struct PreloadCount {
        int count = 0;
        /// Stays 0: the record has room for a count that nothing keeps.
        int times = 0;
        /// The cache flag of the pool load that made the record; a preload list sets it.
        bool cache = false;
        /// A pool was made for it, which the last release clears.
        bool isPool = false;
    };

    /// Reads tables out of the bundles. It also keeps a list of folders that a tool may search; no read consults it.
    class ConfigFileClass {
    public:
        /// Throws `ScriptError` for a path that is not absolute; false for one already listed.
        bool AddSearchPath(const std::string& fullPath, bool front = false);
        const std::vector<std::string>& SearchPaths() const { return searchPaths; }
        void InitConfigPath() {}
        void RefreshConfigPath() {}

        std::optional<std::string> LoadConfig(const std::string& name, const std::string& ext) const;
        /// Hands a text that is not empty to `func` as well.
        std::optional<std::string> LoadConfigWithFunc(const std::string& name,
                                                      const std::function<void(const std::string&)>& func,
                                                      const std::string& ext = ".json") const;

    private:
        std::vector<std::string> searchPaths;
    };

    static Ref<ResourceManager> GetInst(const Ref<GameObject>& root = nullptr);
    /// Forgets all callback ids and load counts.
    static void Reset();

    /// Starts the bundle system, or calls back at once when it is up. While a start is under way the call is dropped.
    void LoadResource(std::function<void()> _InitOK);
    bool ResourceLoadOk = false;
    bool ResourceLoading = false;

    // Templates.

    static int LoadPrefabAsync(const std::string& assetName, PrefabCallBack _CallBack);
    /// From an open bundle; it is not counted and holds nothing.
    static Ref<GameObject> LoadPrefabSync(const std::string& assetName);
    /// `_bIsCache` is remembered with a template's first load.
    static int LoadPrefabAsyncAndCreatePool(const std::string& _sPrefabName, PoolCallBack _CallBack,
                                            PoolRootType _kRootType = PoolRootType::OTHER, bool _bIsCache = false);
    static void CloseCallBack(int _iID);
    /// The last release of a template also clears its pool.
    static void ReleaseResource(const std::string& _sPrefabName);

    /// The callback runs once for each template.
    void PreloadPrefabListAsync(const std::map<std::string, PoolRootType>& prefabs, const PoolCallBack& _CallBack);
    /// Releases those of the templates that have a pool.
    void ClearPoolByList(std::vector<std::string> kClearTable);
    void Print();
    /// None for a template without loads.
    static std::optional<PreloadCount> GetPreloadCount(const std::string& _sPrefabName);
    static void PreloadLog() {}

    // Battle actors. The direction lies in the ground plane, and the scale is in percent.

    static Ref<Component> LoadPrefabSyncAndCreateActorCtrl(int _iFormationID, int _iForceID, float _fPosX, float _fPosY,
                                                           float _fPosZ, float _fDirX, float _fDirY,
                                                           const std::string& _sPrefabName, int _iModelScale);
    static int LoadPrefabAsyncAndCreateActorCtrl(int _iFormationID, int _iForceID, float _fPosX, float _fPosY,
                                                 float _fPosZ, float _fDirX, float _fDirY,
                                                 const std::string& _sPrefabName, int _iModelScale,
                                                 ActorCallBack _CallBack);

    // Tables, such as "normal/BadWords", and scripts. The manifest decides which tables have variants, so the three
    // forms read alike.

    static std::optional<std::string> LoadConfig(const std::string& configName);
    static std::optional<std::string> LoadMultiVersionConfig(const std::string& name) { return LoadConfig(name); }
    static std::optional<std::string> LoadMultiLngConfig(const std::string& name) { return LoadConfig(name); }
    static std::optional<Bytes> LoadConfigBytes(const std::string& configName);
    static std::optional<Bytes> LoadMultiVersionConfigBytes(const std::string& name) { return LoadConfigBytes(name); }
    static std::optional<Bytes> LoadMultiLngConfigBytes(const std::string& name) { return LoadConfigBytes(name); }
    static std::optional<Bytes> LoadFile(const std::string& _sFileName, const std::string& _sExtName);
    static std::optional<Bytes> LoadLuaFile(const std::string& _sFileName);
    static std::string GetConfigVariantName();
    /// "string/Common" gives "string/VARIANT/Common".
    static std::string GetDefaultConfigPath(const std::string& configName);
    static bool CheckAndListenLoadFinish(std::function<void()> act);
    /// Made on first use.
    static ConfigFileClass& ConfigFile();

    // Resources inside the package.

    template <class T>
    static Ref<T> LoadFromLocalRes(std::string_view _sPath) {
        return engine::Resources::Load<T>(_sPath);
    }
    template <class T>
    static Ref<T> LoadAllFromLocalRes(std::string_view _sPath, int _iIndex) {
        const std::vector<Ref<T>> all = engine::Resources::LoadAll<T>(_sPath);
        return _iIndex >= 0 && _iIndex < std::ssize(all) ? all[_iIndex] : nullptr;
    }
    static Ref<GameObject> LoadPrefabFromResource(std::string_view _sPath) {
        return LoadFromLocalRes<GameObject>(_sPath);
    }
    static Ref<engine::Sprite> LoadSpriteFromResources(std::string_view _sAtlasPath, std::string_view _sSpriteName);

private:
    static Ref<ResourceManager> m_instance;
    static const engine::ClassState kClassState;
};

}  // namespace OrvoFramework
