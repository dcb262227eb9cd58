#pragma once

#include "core/timers/timer_mgr.h"
#include "platform/script/handles.h"
#include "presentation/dialogue/dialogue_types.h"

class DialogueStage;
class DialogueStep;

/// One of the things that happen side by side in a step of a dialogue. The script shows it, and fires events on it.
class DialogueAction : public Component {
public:
    void Init(std::shared_ptr<DialogueStep> step, std::shared_ptr<DStepInfo> info);

    void DialogueFireEvent(eEventType event, int parameter);
    /// After `delay` seconds of game time, unless the action is released first.
    void DialogueFireEvent(float delay, eEventType event, int parameter);
    void DelayCallLuaFunction(float delay, const engine::LuaFunction& function);

    std::shared_ptr<DStepInfo> GetStepInfo() const;
    int DStageID() const;
    int DStepID() const { return m_kDialogueStepInfo ? m_kDialogueStepInfo->step_id : 0; }
    int DoNotOperating() const;

    void OnStart();
    /// Tells the script the first time only.
    void OnEnd();
    void OnRelease();

    /// The script table that is told.
    std::string LuaScriptName;

private:
    void OnFrame() override { m_kTimerMgr.OnUpdate(Time::GetDeltaTime()); }

    // An action keeps its step and its stage alive, also when the manager has forgotten them.
    std::shared_ptr<DialogueStep> m_kStep;
    std::shared_ptr<DialogueStage> m_Stage;
    std::shared_ptr<DStepInfo> m_kDialogueStepInfo;
    GameBase::TimerMgr m_kTimerMgr;
    bool m_HasEnded = false;
};
