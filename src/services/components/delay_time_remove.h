#pragma once

#include <map>

#include "core/timers/timer_mgr.h"
#include "platform/script/callback.h"

/// Delayed callbacks in game time that live and die with their object.
class DelayTimeRemove : public Component {
public:
    void SetDelayCallBack(float fTime, const engine::Action<>& kCallBack) { NewTimer(fTime, kCallBack); }
    /// Replaces the callback that is pending under that id.
    void SetDelayCallBackById(float fTime, const engine::Action<>& kCallBack, int id);

    /// The callback scheduled last, for scripts to look at.
    engine::Action<> Func;

private:
    void OnFrame() override { m_kTimeMgr.OnUpdate(Time::GetDeltaTime()); }
    GameBase::TimerPtr NewTimer(float fTime, const engine::Action<>& kCallBack);

    GameBase::TimerMgr m_kTimeMgr;
    std::map<int, GameBase::TimerPtr> _timers;
};
