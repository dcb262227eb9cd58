/*
 * Links the script with one action of a dialogue step. An event that the script fires goes to the
 * owning step, at once or after a delay counted by the action's own timer, and the step decides
 * what is removed or moved. In return the action tells its script table when it starts and ends.
 * Init comes first, since events are dropped without a step.
 */
#include "presentation/dialogue/dialogue_action.h"

#include "core/util.h"
#include "platform/tween/tweens.h"
#include "presentation/dialogue/dialogue_stage.h"

using OrvoFramework::Util;

namespace {

const RegisterComponent<DialogueAction> kDialogueActionType("DialogueAction");

}  // namespace

void DialogueAction::Init(std::shared_ptr<DialogueStep> step, std::shared_ptr<DStepInfo> info) {
    // Read before the move below, which leaves `step` empty.
    m_Stage = step->GetStage();
    m_kStep = std::move(step);
    m_kDialogueStepInfo = std::move(info);
}

void DialogueAction::DialogueFireEvent(eEventType event, int parameter) {
    if (!m_kStep) return;
    if (event == eEventType::ET_DESTROY) {
        m_kStep->OnRemove(*this);
    } else {
        m_kStep->DialogueFireEvent(event, parameter);
    }
}

void DialogueAction::DialogueFireEvent(float delay, eEventType event, int parameter) {
    // The bare `this` is held by the action's own timer, which OnRelease empties.
    m_kTimerMgr.Wait(delay, [this, event, parameter] { DialogueFireEvent(event, parameter); });
}

void DialogueAction::DelayCallLuaFunction(float delay, const engine::LuaFunction& function) {
    if (!function) return;
    const auto call = [function] { function.TryCall(); };
    // This does not go through m_kTimerMgr, so the Clear in OnRelease does not reach it.
    engine::Tweens::After(delay, call, Ref(this));
}

std::shared_ptr<DStepInfo> DialogueAction::GetStepInfo() const {
    if (!m_kDialogueStepInfo) Log::Error("True");
    return m_kDialogueStepInfo;
}

int DialogueAction::DStageID() const {
    return m_Stage ? m_Stage->GetInfo().StageID : 0;
}

int DialogueAction::DoNotOperating() const {
    return m_Stage ? m_Stage->GetInfo().DoNotOperating : 0;
}

void DialogueAction::OnStart() {
    Util::CallMethod(LuaScriptName, "OnStartCallBack", Ref(this));
}

void DialogueAction::OnEnd() {
    // The flag is set before the script is told, so a callback that ends the action again returns
    // here.
    if (std::exchange(m_HasEnded, true)) return;
    Util::CallMethod(LuaScriptName, "OnEndCallBack", DStageID(), m_kDialogueStepInfo->step_index);
}

void DialogueAction::OnRelease() {
    m_kTimerMgr.Clear();
    engine::Destroy(Ref(&gameObject()));
}
