#pragma once

#include <deque>

#include "core/timers/timer_mgr.h"
#include "platform/script/callback.h"

/// Shows up to `MaxCount` requested items at once, in game time. While requests wait, the oldest makes way.
class UIReplaceDisplayItem : public Component {
public:
    static void Describe(Fields<UIReplaceDisplayItem>& fields);

    void AddOne();
    /// Lets a waiting request in at once. An object that is not on the screen changes nothing.
    void ForceHide(const Ref<GameObject>& go);

    int MaxCount = 0;
    float RemainSeconds = 0;
    float MinSeconds = 0;  // before a waiting request may replace an item
    Ref<GameObject> Prefab;
    engine::Action<Ref<GameObject>> OnShowNext;
    engine::Action<Ref<GameObject>> OnHide;

private:
    struct Record {
        Ref<GameObject> ItemGo;
        double StartTime = 0;
        GameBase::TimerPtr Timer;
    };

    void OnFrame() override;
    bool HasRoom() const { return std::ssize(_records) < MaxCount; }
    void _ShowNext();
    void _TryReplace();
    Record _GetRecord();
    void _Recycle(size_t position);

    std::deque<Record> _records;  // on the screen, oldest first
    std::deque<Record> _cache;
    int _waitCount = 0;
    GameBase::TimerMgr _timerMgr;
};
