#pragma once

#include <vector>

/// One row of "normal/DialogueBase".
struct DStageInfo {
    int StageID = 0;
    int DoNotOperating = 0;
    std::vector<int> DStepInfoObjList;  // the row's "step_index"
};

/// One entry of a stage's "step_index", which makes one action.
struct DStepInfo {
    int stage_id = 0;
    int step_index = 0;  // as the table has it
    int step_id = 0;     // its last two digits
};

enum class eConditionType {
    CT_NONE,
    CT_BATTLE_BEGIN,
    CT_BATTLE_END,
    CT_BATTLE_NUM,
    CT_BATTLE_END_RETURN_TOWN,
    CT_COUNT
};

/// What a script reports on an action.
enum class eEventType {
    ET_DESTROY,        // this action is over; the step moves on after its last one
    ET_GO_NEXT_STEP,   // to the step in the parameter; 0 is the next, and below 0 the actions only end
    ET_CLOSE_STAGE,    // then plays the stage in the parameter, unless that is 0
    ET_GO_NEXT_STAGE,  // the same, but enters the next step first
};
