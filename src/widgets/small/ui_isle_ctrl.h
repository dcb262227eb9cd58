#pragma once

#include "core/pools/game_object_pool.h"

namespace engine {
class ScrollRect;
}

/// The island screen's pool of pointers, and a report of its list's scrolling.
class UIIsleCtrl : public Component {
public:
    static void Describe(Fields<UIIsleCtrl>& fields);

    Ref<GameObject> GetPointer() { return Pool().Spawn({}, {}); }
    void ReleasePointer(const Ref<GameObject>& pointer) { Pool().UnSpawn(pointer); }

    engine::Action<> CellScrolledAction;

private:
    void OnCreate() override;
    GameBase::GameObjectPool& Pool();

    Ref<GameObject> _pointerParent;
    Ref<GameObject> _pointerPrefab;
    Ref<engine::ScrollRect> _cellScroll;
    GameBase::PoolPtr _pointerPool;
    ScopedConnection m_Listener;
};
