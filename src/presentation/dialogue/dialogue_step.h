#pragma once

#include "presentation/dialogue/dialogue_action.h"

/// The actions of a stage that run together. They are made afresh each time the step is entered. Scripts may fire
/// events from inside any callback, so each pass works on the actions that were live when it began.
class DialogueStep : public std::enable_shared_from_this<DialogueStep> {
public:
    static constexpr const char* m_sLuaActionBaseName = "GL_DialogueCtrl";
    /// For `OnExit`: the stage stays where it is.
    static constexpr int kNoMove = -1;

    explicit DialogueStep(std::weak_ptr<DialogueStage> stage) : m_kStage(std::move(stage)) {}

    std::shared_ptr<DialogueStage> GetStage() const { return m_kStage.lock(); }
    void AddInfo(const DStepInfo& info) { m_kDialogueStepInfoList.push_back(std::make_shared<DStepInfo>(info)); }
    int GetActionCount() const { return static_cast<int>(m_kActionList.size()); }

    void OnEnter();
    /// Moves the stage to step `parameter` (0: the next), and releases the actions; `endStep` ends them first.
    void OnExit(int parameter, bool endStep) { OnRemoveAll(parameter, endStep); }
    void DialogueFireEvent(eEventType event, int parameter);
    /// Releases one action without ending it. After the last one the stage moves on.
    void OnRemove(DialogueAction& action);

private:
    void OnRemoveAll(int parameter, bool endStep);
    void AddAction(const std::shared_ptr<DStepInfo>& info, const std::string& name);
    bool IsLive(const Ref<DialogueAction>& action) const;
    static Transform& Root();

    static Ref<GameObject> m_kRoot;
    static const engine::ClassState kClassState;

    std::weak_ptr<DialogueStage> m_kStage;
    std::vector<std::shared_ptr<DStepInfo>> m_kDialogueStepInfoList;
    std::vector<Ref<DialogueAction>> m_kActionList;
};
