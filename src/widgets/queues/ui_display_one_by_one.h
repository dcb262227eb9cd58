#pragma once

#include "core/pools/game_object_pool.h"
#include "core/timers/timer_mgr.h"

/// Shows requested items one at a time, in game time. Each takes the place of the one before.
class UIDisplayOneByOne : public Component {
public:
    static void Describe(Fields<UIDisplayOneByOne>& fields);

    void ShowOne();
    void Recycle(const Ref<GameObject>& go);

    Ref<GameObject> Prefab;
    float MiniInterval = 0;
    float AutoRecycleTime = -1;  // above 0, an item goes by itself after that long
    /// Gets each item, to fill it.
    engine::Action<Ref<GameObject>> OnShowItem;

private:
    void OnCreate() override { Pool(); }
    void OnFrame() override { _timerMgr.OnUpdate(Time::GetDeltaTime()); }
    GameBase::GameObjectPool& Pool();
    void ShowNextAfter(float seconds);
    void _ShowNext();

    GameBase::PoolPtr _pool;
    double _prevShowTime = 0;
    int _queueCount = 0;
    Ref<GameObject> _prev;  // on the screen
    GameBase::TimerPtr _prevTimer;
    GameBase::TimerMgr _timerMgr;
};
