/*
 * Loads stage rows from the config table and keeps track of the one stage that is current.
 * PlayStage ends and forgets the old stage, then builds and loads the new one, which runs its
 * first step's script callbacks before it is stored. Those callbacks may call PlayStage again, so
 * a counter decides whose stage is kept.
 */
#include "presentation/dialogue/dialogue_mgr.h"

#include "core/bundles/resource_manager.h"
#include "presentation/dialogue/dialogue_stage.h"
#include "services/my_component_ctrl.h"
#include "services/tables/json_manager.h"

namespace {

const RegisterComponent<DialogueMgr> kDialogueMgrType("DialogueMgr");

constexpr const char* kTableName = "normal/DialogueBase";

std::optional<DStageInfo> ReadStage(const ConfigTable& table, int id) {
    const auto row = table.UseRow(id);
    const auto entries = row ? row->GetList("step_index") : std::nullopt;
    if (!entries) return std::nullopt;

    DStageInfo info;
    info.StageID = row->GetInt("id");
    for (const engine::Json& entry : *entries) info.DStepInfoObjList.push_back(ConfigRow::ToInt(entry));
    return info;
}

}  // namespace

Ref<DialogueMgr> DialogueMgr::m_instance;
std::shared_ptr<ConfigTable> DialogueMgr::configTable;
const engine::ClassState DialogueMgr::kClassState(m_instance, configTable);

Ref<DialogueMgr> DialogueMgr::GetInst() {
    if (!m_instance) m_instance = MyComponentCtrl::Attach<DialogueMgr>("_DialogueMgr", true, nullptr, false, true);
    return m_instance;
}

std::optional<DStageInfo> DialogueMgr::LoadDialogueCofig(int id) {
    if (!configTable) {
        const auto bytes = OrvoFramework::ResourceManager::LoadMultiVersionConfigBytes(kTableName);
        // When no bytes come back the table stays null, so the next call tries again.
        if (bytes) configTable = JsonManager::Parse2Table(*bytes, kTableName);
    }
    std::optional<DStageInfo> info;
    // `info` is assigned only once the whole row has been read, so a failure halfway leaves it
    // empty.
    if (configTable) engine::RunGuarded(kTableName, [&] { info = ReadStage(*configTable, id); });
    return info;
}

void DialogueMgr::PlayStage(int id) {
    if (id == 0) return;
    EndStage();
    ClearStage();

    const int play = ++m_PlayCount;
    const auto stage = std::make_shared<DialogueStage>();
    stage->Load(id);
    // If this call took count 5 and a callback inside Load played another stage, the count is 6 by
    // now and the later stage stays current.
    if (play == m_PlayCount) m_kCurDialogueStage = stage;
}

void DialogueMgr::EndStage(bool endStep) {
    // The local copy keeps the stage alive, since OnExit can make the manager drop its own
    // reference.
    if (const auto stage = m_kCurDialogueStage) stage->OnExit(0, endStep);
}

void DialogueMgr::FireEvent(eConditionType condition, int /*parameter*/) {
    const bool isKnown = condition > eConditionType::CT_NONE && condition < eConditionType::CT_COUNT;
    if (m_kCurDialogueStage && !isKnown) Log::Error("[Dialogue]Stage event out of range!");
}

int DialogueMgr::GetCurStepActionCount() const {
    return m_kCurDialogueStage ? m_kCurDialogueStage->GetCurStepActionCount() : -1;
}

int DialogueMgr::StageId() const {
    return m_kCurDialogueStage ? m_kCurDialogueStage->GetInfo().StageID : 0;
}
