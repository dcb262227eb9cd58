#include "core/pools/pool_module.h"

#include "core/bundles/asset_bundle_module.h"
#include "core/pools/pool_ctrl.h"

namespace GameBase {
namespace {

constexpr const char* kPoolRootName = "PoolRoot";

Ref<GameObject> LoadTemplate(const std::string& name) {
    const auto bundles = AssetBundleModule::GetInst();
    const Ref<GameObject> prefab = bundles ? bundles->LoadPrefabSync(name, PoolModule::ReferenceKey) : nullptr;
    if (!prefab) Log::Error("ResourceManager.Load:null == kPrefab : [{0}]", name);
    return prefab;
}

void ReleaseTemplate(const GameObjectPool& pool) {
    const auto bundles = AssetBundleModule::GetInst();
    if (pool.IsCreateFromAB && bundles) bundles->ReleaseResource(pool.GetName(), PoolModule::ReferenceKey, true);
}

struct SharedModule {
    std::shared_ptr<PoolModule> module = std::make_shared<PoolModule>();
};

}  // namespace

std::shared_ptr<PoolModule> PoolModule::Instance() {
    return Single<SharedModule>().module;
}

PoolPtr PoolModule::CreatePool(const std::string& name, Ref<GameObject> prefab, int count, bool setActiveRecursively,
                               const Ref<GameObject>& parent, GameObjectPool::InitializeFunc initFunc) {
    PoolPtr pool = CheckPoolExist(name) ? m_kPools.at(name) : nullptr;
    const bool needsLoad = !prefab && !(pool && pool->Prefab);
    if (needsLoad) prefab = LoadTemplate(name);

    if (pool) {
        if (!pool->Prefab) pool->Prefab = prefab;
        if (needsLoad && prefab) pool->IsCreateFromAB = true;  // or the reference just taken is never given back
        ++pool->RefCount;
    } else {
        if (!prefab) return nullptr;
        pool = std::make_shared<GameObjectPool>(name, prefab, count, std::move(initFunc), setActiveRecursively, parent,
                                                needsLoad);
        m_kPools[name] = pool;
    }
    pool->LastUseTime = Time::GetTime();
    return pool;
}

void PoolModule::CreateGameObjectPool(const std::string& name, const Ref<GameObject>& prefab, int count,
                                      bool setActiveRecursively, const Ref<GameObject>& parent,
                                      GameObjectPool::InitializeFunc initFunc, bool isCreateFromAB) {
    if (!prefab) return Log::Error("CreateGameObjectPool[{0}]: null == _kPrefab", name);
    const auto pool = std::make_shared<GameObjectPool>(name, prefab, count, std::move(initFunc), setActiveRecursively,
                                                       parent, isCreateFromAB);
    m_kPools[name] = pool;
    InvokeCreateCallback(name, pool);
    pool->LastUseTime = Time::GetTime();
}

Ref<GameObject> PoolModule::GetPoolRoot() {
    if (!m_kPoolRoot) m_kPoolRoot = GameObject::Find(kPoolRootName);
    if (!m_kPoolRoot) m_kPoolRoot = GameObject::Create(kPoolRootName);
    return m_kPoolRoot;
}

Ref<GameObject> PoolModule::CreateObject(const std::string& name, const Ref<GameObject>& prefab,
                                         bool setActiveRecursively, Vector3 position, Quaternion rotation,
                                         Ref<GameObject> parent) {
    const PoolPtr pool = CreatePool(name, prefab, 0, setActiveRecursively, parent ? parent : GetPoolRoot());
    const Ref<GameObject> object = pool ? pool->Spawn(position, rotation) : nullptr;
    if (!object) {
        Log::Error(pool ? "CreateObject null : {0}" : "CreatePool null : {0}", name);
        return nullptr;
    }
    const Ref<PoolCtrl> control = object->GetOrAddComponent<PoolCtrl>();
    control->ReleaseTo(pool);
    control->Initialize(false);
    return object;
}

std::vector<std::string> PoolModule::PoolNames() const {
    std::vector<std::string> names;
    for (const auto& [name, pool] : m_kPools) names.push_back(name);
    return names;
}

void PoolModule::Clear(bool immediately) {
    for (const std::string& name : PoolNames()) Clear(immediately, name);
}

void PoolModule::Clear(bool immediately, const std::string& name) {
    const auto entry = m_kPools.extract(name);
    if (!entry) return;
    entry.mapped()->ClearAll(immediately);
    ReleaseTemplate(*entry.mapped());
}

void PoolModule::Release() {
    for (const auto& [name, pool] : Pools(m_kPools)) pool->UnSpawnAll();
}

bool PoolModule::AddCreateCallback(const std::string& key, const PoolCallback& callback) {
    const auto [entry, isNew] = m_kCreateCallback.try_emplace(key);
    entry->second += callback;
    return isNew;
}

void PoolModule::InvokeCreateCallback(const std::string& key, const PoolPtr& pool) {
    if (const auto entry = m_kCreateCallback.extract(key)) entry.mapped()(pool);
}

void PoolModule::OnUpdate() {
    if (!GCPoolActive || !HasPoolsToSpare() || Time::GetTime() - m_fLastGCTime < GCInterval) return;
    m_fLastGCTime = Time::GetTime();
    GCPool(GCTime);
}

void PoolModule::GCPool(float idleTime) {
    for (const auto& [name, pool] : Pools(m_kPools)) {
        if (!HasPoolsToSpare()) return;
        const bool isIdle = pool->GetActiveCount() == 0 && Time::GetTime() - pool->LastUseTime > idleTime;
        if (isIdle) Clear(GCImmediately, name);
    }
}

}  // namespace GameBase
