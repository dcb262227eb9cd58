#pragma once

#include <map>

#include "core/game_module.h"
#include "core/pools/game_object_pool.h"

namespace GameBase {

/// The game module that keeps pools by name, takes their templates from the bundles and collects idle ones.
class PoolModule : public GameModule {
public:
    using Pools = std::map<std::string, PoolPtr>;
    using PoolCallback = engine::Action<PoolPtr>;

    /// The referrer under which pools hold their templates' bundles.
    static constexpr const char* ReferenceKey = "_Pool";

    /// The run's one pool module, which the game manager registers.
    static std::shared_ptr<PoolModule> Instance();

    /// Hands out the pool of that name, making it first if need be. Without `_kPrefab` the template comes from its
    /// bundle, which must be open; none, after logging, when it is not.
    PoolPtr CreatePool(const std::string& _sName, Ref<GameObject> _kPrefab = nullptr, int _iCount = 0,
                       bool _bSetActiveRecursively = false, const Ref<GameObject>& _kParent = nullptr,
                       GameObjectPool::InitializeFunc _kInitFunc = nullptr);
    /// Makes a pool in place of any of that name, and runs the name's create callback.
    void CreateGameObjectPool(const std::string& _sName, const Ref<GameObject>& _kPrefab, int _iCount,
                              bool _bSetActiveRecursively, const Ref<GameObject>& _kParent,
                              GameObjectPool::InitializeFunc _kInitFunc, bool _bIsCreateFromAB);
    /// Spawns an object whose `PoolCtrl` is ready to give it back.
    Ref<GameObject> CreateObject(const std::string& _sName, const Ref<GameObject>& _kPrefab,
                                 bool _bSetActiveRecursively, Vector3 _kPos, Quaternion _kRotation,
                                 Ref<GameObject> _kParent = nullptr);

    bool CheckPoolExist(const std::string& _sName) const { return m_kPools.contains(_sName); }
    const Pools& GetPools() const { return m_kPools; }

    /// Destroys the pools' objects and drops the pools.
    void Clear(bool _bImmediately);
    void Clear(bool _bImmediately, const std::string& _sName);
    /// Takes every object back; nothing is destroyed.
    void Release();

    /// True for the first callback of that key.
    bool AddCreateCallback(const std::string& _sKey, const PoolCallback& _kCallback);
    void InvokeCreateCallback(const std::string& _sKey, const PoolPtr& pool);

    void OnUpdate() override;
    /// Drops pools with nothing in use that were last handed out more than `_fGCTime` ago, down to `GCAbove` pools.
    void GCPool(float _fGCTime);
    void GCNow() { GCPool(0); }

    bool GCPoolActive = false;
    bool GCImmediately = true;
    int GCAbove = 5;
    float GCInterval = 30;
    float GCTime = 30;

private:
    bool HasPoolsToSpare() const { return std::ssize(m_kPools) > GCAbove; }
    std::vector<std::string> PoolNames() const;
    Ref<GameObject> GetPoolRoot();

    Pools m_kPools;
    Ref<GameObject> m_kPoolRoot;
    std::map<std::string, PoolCallback> m_kCreateCallback;
    float m_fLastGCTime = 0;
};

}  // namespace GameBase
