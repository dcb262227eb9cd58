/*
 * Opens the dialogue stages, their actions and the typewriter text to scripts. DialogueMgr is
 * reached through LuaHelper, DialogueAction reports its place in a stage and fires events, and
 * DramaWordPlay is bound separately by a function of its own.
 */
#include "binding/binding.h"
#include "presentation/dialogue/dialogue_action.h"
#include "presentation/dialogue/dialogue_mgr.h"
#include "presentation/dialogue/drama_word_play.h"

namespace {

void BindStageMachine(script::Module& module) {
    module.Class<DialogueMgr, Component>("DialogueMgr")
        .Method("PlayStage", &DialogueMgr::PlayStage)
        .Method("OnReset", &DialogueMgr::OnReset)
        .Method("ClearStage", &DialogueMgr::ClearStage)
        .Method("Clear", &DialogueMgr::Clear)
        .Method("FireEvent", &DialogueMgr::FireEvent)
        .Method("GetCurStepActionCount", &DialogueMgr::GetCurStepActionCount)
        .Property("StageId", &DialogueMgr::StageId);
    module.Class<DStepInfo>("DStepInfo")
        .Constructor<>()
        .Field("stage_id", &DStepInfo::stage_id)
        .Field("step_index", &DStepInfo::step_index)
        .Field("step_id", &DStepInfo::step_id);
    // DialogueFireEvent has two forms, and the default 0 belongs to the first. A call with just an
    // event type becomes (type, 0), two arguments are the type and the int, and three put a float
    // in front. The longer form has no default; with one, a call with two arguments would fit both
    // forms.
    module.Class<DialogueAction, Component>("DialogueAction")
        .Method("GetStepInfo", &DialogueAction::GetStepInfo)
        .Method("DialogueFireEvent", Pick<eEventType, int>(&DialogueAction::DialogueFireEvent))
        .Defaults(0)
        .Method("DialogueFireEvent", Pick<float, eEventType, int>(&DialogueAction::DialogueFireEvent))
        .Method("DelayCallLuaFunction", &DialogueAction::DelayCallLuaFunction)
        .Property("DStageID", &DialogueAction::DStageID)
        .Property("DStepID", &DialogueAction::DStepID)
        .Property("DoNotOperating", &DialogueAction::DoNotOperating);
    module.Library("OrvoFramework.LuaHelper").Function("GetDialogueMgr", DialogueMgr::GetInst);
}

void BindTypewriter(script::Module& module) {
    module.Class<DramaWordPlay, Component>("DramaWordPlay")
        .Method("PlayDrama", &DramaWordPlay::PlayDrama)
        .Method("ShowAllText", &DramaWordPlay::ShowAllText)
        .Field("speed", &DramaWordPlay::speed)
        .Field("onPlayFinishedLua", &DramaWordPlay::onPlayFinishedLua)
        .Field("CallFinishedTime", &DramaWordPlay::CallFinishedTime);
}

const RegisterBinding kStageMachineBinding(BindStageMachine);
const RegisterBinding kTypewriterBinding(BindTypewriter);

}  // namespace
