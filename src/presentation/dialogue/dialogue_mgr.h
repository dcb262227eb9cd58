#pragma once

#include <optional>

#include "platform/scene/common.h"
#include "presentation/dialogue/dialogue_types.h"

class ConfigTable;
class DialogueStage;

/// Plays the stages of "normal/DialogueBase", one at a time. It only sequences them: the script table
/// `GL_DialogueCtrl` shows what happens.
class DialogueMgr : public Component {
public:
    /// Made on first use.
    static Ref<DialogueMgr> GetInst();
    /// None for a row that is missing, has no steps to list or is malformed.
    static std::optional<DStageInfo> LoadDialogueCofig(int id);

    /// Ends the current stage first. The new one becomes current after its first step has started. 0 is ignored.
    void PlayStage(int id);
    void EndStage(bool endStep = true);
    void OnReset() { EndStage(); }
    /// Forgets the current stage without ending it.
    void ClearStage() { m_kCurDialogueStage = nullptr; }
    /// The table is read again when it is next needed.
    void Clear() { configTable = nullptr; }
    /// Only checks the condition: no stage reacts to one.
    void FireEvent(eConditionType condition, int parameter);

    std::shared_ptr<DialogueStage> GetCurStage() const { return m_kCurDialogueStage; }
    /// -1 without a stage.
    int GetCurStepActionCount() const;
    /// 0 without a stage.
    int StageId() const;

private:
    static Ref<DialogueMgr> m_instance;
    static std::shared_ptr<ConfigTable> configTable;
    static const engine::ClassState kClassState;

    std::shared_ptr<DialogueStage> m_kCurDialogueStage;
    int m_PlayCount = 0;  // tells a stage's start that a callback has started another
};
