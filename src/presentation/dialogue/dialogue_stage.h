#pragma once

#include <map>

#include "presentation/dialogue/dialogue_step.h"

/// One dialogue: numbered steps, of which one is current. Whoever calls it holds it meanwhile, since a script's
/// callback may replace it.
class DialogueStage : public std::enable_shared_from_this<DialogueStage> {
public:
    /// Reads the stage's row and enters step 1. A stage without a row is logged and stays empty.
    void Load(int id);
    /// Ends the stage, closes the script's window, and plays `nextStageId` unless that is 0.
    void OnExit(int nextStageId, bool endStep);
    void DialogueFireEvent(eEventType event, int parameter);

    const DStageInfo& GetInfo() const { return m_kStageInfo; }
    int GetCurStepActionCount() const;

private:
    void OnEnter() { MoveTo(1); }
    void GoNextStep(int parameter);
    void MoveTo(int stepId);

    DStageInfo m_kStageInfo;
    std::map<int, std::shared_ptr<DialogueStep>> StepMap;
    int m_iCurStep = 0;  // 0 once the stage has ended
    std::shared_ptr<DialogueStep> m_kCurSetp;
    int m_MoveCount = 0;  // tells a move that a callback has overtaken it
};
