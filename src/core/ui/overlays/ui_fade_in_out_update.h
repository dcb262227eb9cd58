#pragma once

#include "core/timers/timer_mgr.h"
#include "platform/scene/common.h"
#include "platform/script/callback.h"

namespace engine {
class Image;
}

/// The screen fade's panel. Its black image takes all input while it fades, and keeps its last colour afterwards.
class UI_FadeInOut_Update : public Component {
public:
    static void Describe(Fields<UI_FadeInOut_Update>& fields);

    void FadeIn(float time, const engine::LuaFunction& luaFunc, const engine::Action<>& action);
    void FadeOut(float time, const engine::LuaFunction& luaFunc, const engine::Action<>& action);
    void CloseUI();

private:
    void OnFrame() override { m_kTimerMgr.OnUpdate(Time::GetDeltaTime()); }
    void Fade(Color from, Color to, float time, const engine::LuaFunction& luaFunc, const engine::Action<>& action);

    GameBase::TimerMgr m_kTimerMgr;
    Ref<engine::Image> m_Image_Black;
};
