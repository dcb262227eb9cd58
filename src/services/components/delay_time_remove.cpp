/*
 * Schedules callbacks on a timer manager owned by the component.
 */
#include "services/components/delay_time_remove.h"

namespace {

const RegisterComponent<DelayTimeRemove> kDelayTimeRemoveType("DelayTimeRemove");

}  // namespace

GameBase::TimerPtr DelayTimeRemove::NewTimer(float fTime, const engine::Action<>& kCallBack) {
    Func = kCallBack;
    return m_kTimeMgr.Wait(fTime, kCallBack);
}

void DelayTimeRemove::SetDelayCallBackById(float fTime, const engine::Action<>& kCallBack, int id) {
    // This reference reaches into the map, so assigning the new timer below also records it under
    // the id.
    GameBase::TimerPtr& timer = _timers[id];
    m_kTimeMgr.Clear(timer);
    timer = NewTimer(fTime, kCallBack);
}
