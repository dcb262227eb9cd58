/*
 * Walks through the steps of one dialogue. Load groups the row's entries into steps and enters
 * step 1; events from the steps then move it on, and a move to a step that does not exist ends the
 * stage. Script callbacks can re-enter during a move, so m_MoveCount shows whether a newer move or
 * an exit has taken over.
 */
#include "presentation/dialogue/dialogue_stage.h"

#include "core/util.h"
#include "presentation/dialogue/dialogue_mgr.h"

using enum eEventType;

namespace {

constexpr int kStepsPerStage = 100;

}  // namespace

void DialogueStage::Load(int id) {
    const auto info = DialogueMgr::LoadDialogueCofig(id);
    if (!info) {
        Log::Error("LoadDialogueCofig Error, _iIndex : {0}", id);
        return;
    }

    m_kStageInfo = *info;
    for (const int index : info->DStepInfoObjList) {
        // Entries 101 and 201 both give step 1, which then has two actions, while 102 gives step
        // 2.
        const DStepInfo stepInfo = {info->StageID, index, index % kStepsPerStage};
        auto& step = StepMap[stepInfo.step_id];
        // The link back is weak because the stage owns its steps; a shared one would keep both
        // alive. It needs a stage that a shared_ptr already holds.
        if (!step) step = std::make_shared<DialogueStep>(weak_from_this());
        step->AddInfo(stepInfo);
    }
    OnEnter();
}

void DialogueStage::OnExit(int nextStageId, bool endStep) {
    ++m_MoveCount;
    if (const auto step = m_kCurSetp) step->OnExit(DialogueStep::kNoMove, endStep);
    m_kCurSetp = nullptr;
    m_iCurStep = 0;
    StepMap.clear();

    const Ref<DialogueMgr> manager = DialogueMgr::GetInst();
    if (nextStageId != 0) {
        // If this stage is still the current one, PlayStage comes back into OnExit with 0, and
        // that inner call closes the window.
        manager->PlayStage(nextStageId);
        return;
    }
    // A callback may have started another stage meanwhile; the window is that one's now.
    const auto current = manager->GetCurStage();
    if (current && current.get() != this && current->m_iCurStep != 0) return;
    manager->ClearStage();
    OrvoFramework::Util::CallMethod(DialogueStep::m_sLuaActionBaseName, "OnCloseUICallBack");
}

void DialogueStage::DialogueFireEvent(eEventType event, int parameter) {
    if (event == ET_GO_NEXT_STEP) GoNextStep(parameter);
    if (event == ET_CLOSE_STAGE || event == ET_GO_NEXT_STAGE) OnExit(parameter, true);
}

void DialogueStage::GoNextStep(int parameter) {
    if (m_iCurStep == 0) {
        OnExit(0, true);
    } else {
        // From step 2, parameter 0 leads to step 3 and parameter 5 to step 5.
        MoveTo(parameter != 0 ? parameter : m_iCurStep + 1);
    }
}

void DialogueStage::MoveTo(int stepId) {
    m_iCurStep = stepId;
    const auto found = StepMap.find(stepId);
    if (found == StepMap.end()) {
        m_kCurSetp = nullptr;  // the step that asked for the move ends its own actions afterwards
        OnExit(0, true);
        return;
    }

    // Held here, as a callback during the exit below may clear StepMap.
    const std::shared_ptr<DialogueStep> target = found->second;
    const int move = ++m_MoveCount;
    if (const auto previous = m_kCurSetp) previous->OnExit(DialogueStep::kNoMove, true);
    if (move != m_MoveCount) return;
    m_kCurSetp = target;
    target->OnEnter();
}

int DialogueStage::GetCurStepActionCount() const {
    const auto found = StepMap.find(m_iCurStep);
    return found == StepMap.end() ? 0 : found->second->GetActionCount();
}
