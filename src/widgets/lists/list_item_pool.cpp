#include "widgets/lists/list_item_pool.h"

#include "core/pools/pool_module.h"

std::string ListItemPool::PrivateName(const GameObject& prefab, const Component& list) {
    return Format("{0}{1}", prefab.GetName(), list.GetInstanceID());
}

void ListItemPool::Prepare(const std::string& name, GameObject& prefab, GameObject& parent, int countAhead) {
    if (m_kItemPool) return m_kItemPool->UnSpawnAll();
    m_sPoolName = name;
    m_TemplateName = prefab.GetName();
    m_kItemPool = GameBase::PoolModule::Instance()->CreatePool(name, prefab, countAhead, false, parent);
}

ListItemPool::Item ListItemPool::Take() const {
    const GameBase::PoolPtr pool = m_kItemPool;
    const Ref<GameObject> object = pool ? pool->Spawn({}, {}) : nullptr;
    if (!object) return nullptr;
    object->transform().SetLocalScale(Vector3::One());
    object->transform().SetLocalPosition({});
    const Item item = object->GetOrAddComponent<GameBase::PoolCtrl>();
    item->ReleaseTo(pool);
    item->Initialize(false);
    return item;
}

ListItemPool::Item ListItemPool::Take(int index) const {
    const Item item = Take();
    if (item) item->SetName(Format("{0}{1}", m_TemplateName, index));
    return item;
}

void ListItemPool::Recycle(Item& item) const {
    const Item leaving = std::exchange(item, nullptr);
    if (!leaving) return;
    leaving->SetName(m_TemplateName);
    leaving->Release();
}

void ListItemPool::Clear() {
    if (std::exchange(m_kItemPool, nullptr)) GameBase::PoolModule::Instance()->Clear(false, m_sPoolName);
}
