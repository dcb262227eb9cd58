/*
 * Keeps object pools by name and makes them on demand, loading the template from the bundles when
 * neither the caller nor the pool has one. A flag on the pool records that a bundle reference is
 * held, and clearing the pool destroys the copies first and then gives that reference back.
 * `OnUpdate` clears idle pools at intervals, as long as there are pools to spare.
 */
#include "core/pools/pool_module.h"

#include "core/bundles/asset_bundle_module.h"
#include "core/pools/pool_ctrl.h"

namespace GameBase {
namespace {

constexpr const char* kPoolRootName = "PoolRoot";

Ref<GameObject> LoadTemplate(const std::string& _sName) {
    const auto bundles = AssetBundleModule::GetInst();
    // The reference is taken under `ReferenceKey`, and `ReleaseTemplate` has to give it back under
    // the same key.
    const Ref<GameObject> _kPrefab = bundles ? bundles->LoadPrefabSync(_sName, PoolModule::ReferenceKey) : nullptr;
    if (!_kPrefab) Log::Error("ResourceManager.Load:null == kPrefab : [{0}]", _sName);
    return _kPrefab;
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

PoolPtr PoolModule::CreatePool(const std::string& _sName, Ref<GameObject> _kPrefab, int _iCount,
                               bool _bSetActiveRecursively, const Ref<GameObject>& _kParent,
                               GameObjectPool::InitializeFunc _kInitFunc) {
    PoolPtr pool = CheckPoolExist(_sName) ? m_kPools.at(_sName) : nullptr;
    // An existing pool with a live template needs no load, and one whose template was destroyed
    // gets a new one this way.
    const bool needsLoad = !_kPrefab && !(pool && pool->Prefab);
    if (needsLoad) _kPrefab = LoadTemplate(_sName);

    if (pool) {
        if (!pool->Prefab) pool->Prefab = _kPrefab;
        if (needsLoad && _kPrefab) pool->IsCreateFromAB = true;  // or the reference just taken is never given back
        // A pool made below starts at 0, so three calls for a new name leave 2. The object count,
        // parent and initialiser passed in are ignored for an existing pool.
        ++pool->RefCount;
    } else {
        // A failed load leaves no entry, so a later call tries again.
        if (!_kPrefab) return nullptr;
        pool = std::make_shared<GameObjectPool>(_sName, _kPrefab, _iCount, std::move(_kInitFunc),
                                                _bSetActiveRecursively, _kParent, needsLoad);
        m_kPools[_sName] = pool;
    }
    pool->LastUseTime = Time::GetTime();
    return pool;
}

void PoolModule::CreateGameObjectPool(const std::string& _sName, const Ref<GameObject>& _kPrefab, int _iCount,
                                      bool _bSetActiveRecursively, const Ref<GameObject>& _kParent,
                                      GameObjectPool::InitializeFunc _kInitFunc, bool _bIsCreateFromAB) {
    if (!_kPrefab) return Log::Error("CreateGameObjectPool[{0}]: null == _kPrefab", _sName);
    const auto pool = std::make_shared<GameObjectPool>(_sName, _kPrefab, _iCount, std::move(_kInitFunc),
                                                       _bSetActiveRecursively, _kParent, _bIsCreateFromAB);
    // The new pool takes over the name, even from an older one, and is in the map before the
    // callbacks run, so they can find it there.
    m_kPools[_sName] = pool;
    InvokeCreateCallback(_sName, pool);
    pool->LastUseTime = Time::GetTime();
}

Ref<GameObject> PoolModule::GetPoolRoot() {
    if (!m_kPoolRoot) m_kPoolRoot = GameObject::Find(kPoolRootName);
    if (!m_kPoolRoot) m_kPoolRoot = GameObject::Create(kPoolRootName);
    return m_kPoolRoot;
}

Ref<GameObject> PoolModule::CreateObject(const std::string& _sName, const Ref<GameObject>& _kPrefab,
                                         bool _bSetActiveRecursively, Vector3 _kPos, Quaternion _kRotation,
                                         Ref<GameObject> _kParent) {
    const PoolPtr pool = CreatePool(_sName, _kPrefab, 0, _bSetActiveRecursively, _kParent ? _kParent : GetPoolRoot());
    const Ref<GameObject> object = pool ? pool->Spawn(_kPos, _kRotation) : nullptr;
    if (!object) {
        Log::Error(pool ? "CreateObject null : {0}" : "CreatePool null : {0}", _sName);
        return nullptr;
    }
    // A reused object still has its control from the last time. `Initialize` arms it again,
    // without which its next release would only log an error.
    const Ref<PoolCtrl> control = object->GetOrAddComponent<PoolCtrl>();
    control->ReleaseTo(pool);
    control->Initialize(false);
    return object;
}

std::vector<std::string> PoolModule::PoolNames() const {
    std::vector<std::string> names;
    for (const auto& [_sName, pool] : m_kPools) names.push_back(_sName);
    return names;
}

void PoolModule::Clear(bool _bImmediately) {
    // The names are copied first, because clearing a pool erases its entry.
    for (const std::string& _sName : PoolNames()) Clear(_bImmediately, _sName);
}

void PoolModule::Clear(bool _bImmediately, const std::string& _sName) {
    // Out of the map first, so a hook that asks for this name during the destruction does not get
    // the pool being cleared. The extracted entry keeps the pool alive until the end.
    const auto entry = m_kPools.extract(_sName);
    if (!entry) return;
    entry.mapped()->ClearAll(_bImmediately);
    ReleaseTemplate(*entry.mapped());
}

void PoolModule::Release() {
    // The pools themselves stay. The walk uses a copy of the map, since hooks may add or clear
    // pools.
    for (const auto& [_sName, pool] : Pools(m_kPools)) pool->UnSpawnAll();
}

bool PoolModule::AddCreateCallback(const std::string& _sKey, const PoolCallback& _kCallback) {
    const auto [entry, isNew] = m_kCreateCallback.try_emplace(_sKey);
    // Callbacks for one name add up; the result tells whether this was the first.
    entry->second += _kCallback;
    return isNew;
}

void PoolModule::InvokeCreateCallback(const std::string& _sKey, const PoolPtr& pool) {
    // The entry leaves the map before the call, so its callbacks run for one pool and may register
    // anew for the same name. `CreatePool` does not come here.
    if (const auto entry = m_kCreateCallback.extract(_sKey)) entry.mapped()(pool);
}

void PoolModule::OnUpdate() {
    if (!GCPoolActive || !HasPoolsToSpare() || Time::GetTime() - m_fLastGCTime < GCInterval) return;
    m_fLastGCTime = Time::GetTime();
    GCPool(GCTime);
}

void PoolModule::GCPool(float _fGCTime) {
    // `Clear` erases entries, so a copy is walked. The check for spare pools is repeated because
    // each clearing may change its answer.
    for (const auto& [_sName, pool] : Pools(m_kPools)) {
        if (!HasPoolsToSpare()) return;
        // With `_fGCTime` 60 and a last use at 100, the pool counts as idle just after 160, not at
        // 160. `CreatePool` renews the time of last use; a direct `Spawn` on the pool does not.
        const bool isIdle = pool->GetActiveCount() == 0 && Time::GetTime() - pool->LastUseTime > _fGCTime;
        if (isIdle) Clear(GCImmediately, _sName);
    }
}

}  // namespace GameBase
