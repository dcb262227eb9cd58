#pragma once

#include "core/pools/game_object_pool.h"
#include "core/pools/pool_ctrl.h"

/// Where a recycling list gets the objects of one template: a named pool of the pool module.
class ListItemPool {
public:
    using Item = Ref<GameBase::PoolCtrl>;

    static constexpr int kItemsAhead = 4;

    /// A name that no other list shares.
    static std::string PrivateName(const GameObject& prefab, const Component& list);

    /// Makes the pool the first time, and takes all its objects back on later calls.
    void Prepare(const std::string& name, GameObject& prefab, GameObject& parent, int countAhead = kItemsAhead);
    /// An active object at its parent's origin; none before `Prepare`, or when the pool has none to give.
    Item Take() const;
    /// The same, named after the template and the index.
    Item Take(int index) const;
    /// Gives the object back under the template's name, and clears `item`. None is allowed.
    void Recycle(Item& item) const;
    /// Destroys the objects and removes the pool.
    void Clear();

private:
    GameBase::PoolPtr m_kItemPool;
    std::string m_sPoolName;
    std::string m_TemplateName;
};
