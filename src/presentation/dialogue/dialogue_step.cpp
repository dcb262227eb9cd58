/*
 * Creates, starts, ends and releases the actions of one step. OnEnter makes one action per info;
 * they leave singly through OnRemove or together through OnRemoveAll, and both can tell the stage
 * to go on. The stage may answer by calling OnExit on this same step before the first call has
 * returned, so an action is checked to be live before it is ended or released here.
 */
#include "presentation/dialogue/dialogue_step.h"

#include "platform/scene/scene_manager.h"
#include "presentation/dialogue/dialogue_stage.h"

using enum eEventType;

namespace {

constexpr const char* kRootName = "DialogueActionRoot";

}  // namespace

Ref<GameObject> DialogueStep::m_kRoot;
const engine::ClassState DialogueStep::kClassState(m_kRoot);

Transform& DialogueStep::Root() {
    if (!m_kRoot) m_kRoot = GameObject::Find(kRootName);
    if (!m_kRoot) {
        m_kRoot = GameObject::Create(kRootName);
        engine::KeepAcrossScenes(*m_kRoot);
    }
    return m_kRoot->transform();
}

void DialogueStep::OnEnter() {
    if (m_kActionList.empty()) {
        for (const auto& info : m_kDialogueStepInfoList) AddAction(info, m_sLuaActionBaseName);
    }
    for (const Ref<DialogueAction>& action : std::vector(m_kActionList)) {
        // An earlier action's start callback may have removed this one.
        if (IsLive(action)) action->OnStart();
    }
}

void DialogueStep::AddAction(const std::shared_ptr<DStepInfo>& info, const std::string& name) {
    const auto action = GameObject::Create(name, Root())->AddComponent<DialogueAction>();
    action->Init(shared_from_this(), info);
    action->LuaScriptName = name;
    m_kActionList.push_back(action);
}

bool DialogueStep::IsLive(const Ref<DialogueAction>& action) const {
    return action && std::ranges::find(m_kActionList, action) != m_kActionList.end();
}

void DialogueStep::DialogueFireEvent(eEventType event, int parameter) {
    switch (event) {
        case ET_GO_NEXT_STEP: OnExit(parameter, true); break;
        case ET_CLOSE_STAGE:
        case ET_GO_NEXT_STAGE:
            OnExit(event == ET_CLOSE_STAGE ? kNoMove : 0, true);
            GetStage()->DialogueFireEvent(event, parameter);
            break;
        default: break;
    }
}

void DialogueStep::OnRemoveAll(int parameter, bool endStep) {
    // The stage may enter this same step again during the event below. The new actions are then in
    // m_kActionList but not in this copy, so the loops leave them alone.
    const std::vector<Ref<DialogueAction>> leaving = m_kActionList;
    if (leaving.empty()) return;
    // When step 1 moves to step 2, the stage calls OnExit with kNoMove on step 1, which ends and
    // releases these actions; the loop below then finds none of them live.
    if (parameter >= 0) GetStage()->DialogueFireEvent(ET_GO_NEXT_STEP, parameter);

    for (const Ref<DialogueAction>& action : leaving) {
        if (endStep && IsLive(action)) action->OnEnd();
        // Checked again, because the script may have fired ET_DESTROY during OnEnd, and OnRemove
        // has released the action then.
        if (IsLive(action)) action->OnRelease();
    }
    for (const Ref<DialogueAction>& action : leaving) std::erase(m_kActionList, action);
}

void DialogueStep::OnRemove(DialogueAction& action) {
    if (std::erase(m_kActionList, Ref(&action)) == 0) Log::Error("[Dialogue]Remove failed!");
    action.OnRelease();
    // Goes to the stage directly, since OnExit does nothing once the list is empty.
    if (m_kActionList.empty()) GetStage()->DialogueFireEvent(ET_GO_NEXT_STEP, 0);
}
