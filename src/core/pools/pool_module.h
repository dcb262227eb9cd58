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

    /// Hands out the pool of that name, making it first if need be. Without `prefab` the template comes from its
    /// bundle, which must be open; none, after logging, when it is not.
    PoolPtr CreatePool(const std::string& name, Ref<GameObject> prefab = nullptr, int count = 0,
                       bool setActiveRecursively = false, const Ref<GameObject>& parent = nullptr,
                       GameObjectPool::InitializeFunc initFunc = nullptr);
    /// Makes a pool in place of any of that name, and runs the name's create callback.
    void CreateGameObjectPool(const std::string& name, const Ref<GameObject>& prefab, int count,
                              bool setActiveRecursively, const Ref<GameObject>& parent,
                              GameObjectPool::InitializeFunc initFunc, bool isCreateFromAB);
    /// Spawns an object whose `PoolCtrl` is ready to give it back.
    Ref<GameObject> CreateObject(const std::string& name, const Ref<GameObject>& prefab, bool setActiveRecursively,
                                 Vector3 position, Quaternion rotation, Ref<GameObject> parent = nullptr);

    bool CheckPoolExist(const std::string& name) const { return m_kPools.contains(name); }
    const Pools& GetPools() const { return m_kPools; }

    /// Destroys the pools' objects and drops the pools.
    void Clear(bool immediately);
    void Clear(bool immediately, const std::string& name);
    /// Takes every object back; nothing is destroyed.
    void Release();

    /// True for the first callback of that key.
    bool AddCreateCallback(const std::string& key, const PoolCallback& callback);
    void InvokeCreateCallback(const std::string& key, const PoolPtr& pool);

    void OnUpdate() override;
    /// Drops pools with nothing in use that were last handed out more than `idleTime` ago, down to `GCAbove` pools.
    void GCPool(float idleTime);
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
