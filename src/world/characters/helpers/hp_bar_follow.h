#pragma once

#include "core/timers/timer_mgr.h"

/// Keeps a UI element over an object in the world.
class HPBarFollow : public Component {
public:
    static void Describe(Fields<HPBarFollow>& fields);

    /// Destroys the element a moment from now; it follows until then.
    void Delete();

    Ref<GameObject> FollowGameObject;
    float offsetY = -100;  // for scripts

private:
    void OnFrame() override;

    GameBase::TimerMgr m_kTimeMgr;
};
