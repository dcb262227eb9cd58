/*
 * Draws debug buttons that play a dialogue with a chosen creature or trainer. The first play
 * happens by itself once the game manager is ready; afterwards the buttons replay it or move the
 * index. Play turns the index of the current mode into an id through a config table loaded on
 * first use, walking past ids outside the bounds, and passes it on with the layout settings.
 */
#include "core/bundles/resource_manager.h"
#include "core/game_manager.h"
#include "core/util.h"
#include "platform/scene/common.h"
#include "platform/ui/debug/immediate_gui.h"
#include "services/tables/json_manager.h"

namespace {

// Apart from None, which is 1, each value equals the sample count in its name.
enum class AntiAliasingEnum { None = 1, _2Samples = 2, _4Samples = 4, _8Samples = 8 };

EnumNames NamesOf(AntiAliasingEnum) {
    using enum AntiAliasingEnum;
    return {{"None", None}, {"_2Samples", _2Samples}, {"_4Samples", _4Samples}, {"_8Samples", _8Samples}};
}

/// An empty table stands in for one that is missing or does not read.
const ConfigTable& LoadOnce(std::shared_ptr<ConfigTable>& table, const std::string& name) {
    if (table) return *table;
    const std::optional<Bytes> bytes = OrvoFramework::ResourceManager::LoadMultiVersionConfigBytes(name);
    if (bytes && !bytes->empty()) table = JsonManager::Parse2Table(*bytes, name);
    // Keeping the empty table also means that a failed load is not tried again.
    if (!table) table = std::make_shared<ConfigTable>();
    return *table;
}

/// A bench for dialogue artists: plays one dialogue with each creature or trainer of the tables in turn.
class DialogueSceneTest : public Component {
public:
    static void Describe(Fields<DialogueSceneTest>& fields);

private:
    void OnFrame() override;
    void Play();
    void Turn(int step);
    int GetActorID();
    int GetTamerID();
    int LoadUnitCofig(int index);
    std::optional<int> LoadTamerCofig(int index);
    /// Moves `index` to a row whose id is within the bounds, if it can, and gives the id where it ends.
    int WalkToBounds(int& index, const std::function<std::optional<int>(int)>& idAt) const;

    int DialogueID = 0;
    bool TamerMode = false;
    int ActorID = 0;
    int TamerID = 0;
    Vector2 ActorPos;
    float ActorScale = 100;
    // The lower bound is inclusive and the upper one exclusive, and both apply to trainers as
    // well.
    int ActorIDMin = 101;
    int ActorIDMax = 10'000;
    int ActorIndex = 0;
    int TamerIndex = 0;
    Vector2 RawImageSize{1200, 1200};
    Vector2 RawImageAnchoredPosition{0, 200};
    float RenderTextureSizeRatio = 1;
    Vector3 ModelPosToCamera{0, -0.86F, 2.65F};
    float ModelRotate = 160;
    AntiAliasingEnum antiAliasing = AntiAliasingEnum::None;
    bool m_InitOk = false;
    std::shared_ptr<ConfigTable> m_Units;
    std::shared_ptr<ConfigTable> m_Trainers;
};

void DialogueSceneTest::Describe(Fields<DialogueSceneTest>& fields) {
    using Self = DialogueSceneTest;
    fields.Add("DialogueID", &Self::DialogueID)
        .Add("TamerMode", &Self::TamerMode)
        .Add("ActorID", &Self::ActorID)
        .Add("TamerID", &Self::TamerID)
        .Add("ActorPos", &Self::ActorPos)
        .Add("ActorScale", &Self::ActorScale)
        .Add("ActorIDMin", &Self::ActorIDMin)
        .Add("ActorIDMax", &Self::ActorIDMax)
        .Add("ActorIndex", &Self::ActorIndex)
        .Add("TamerIndex", &Self::TamerIndex)
        .Add("RawImageSize", &Self::RawImageSize)
        .Add("RawImageAnchoredPosition", &Self::RawImageAnchoredPosition)
        .Add("RenderTextureSizeRatio", &Self::RenderTextureSizeRatio)
        .Add("ModelPosToCamera", &Self::ModelPosToCamera)
        .Add("ModelRotate", &Self::ModelRotate)
        .Add("antiAliasing", &Self::antiAliasing);
}

void DialogueSceneTest::OnFrame() {
    // The order of the operands matters: the flag is set only once the manager is ready, so the
    // first play waits for it and happens once.
    if (OrvoFramework::GameManager::IsInitialized() && !std::exchange(m_InitOk, true)) Play();
    if (engine::Gui::Button({100, 60, 200, 80}, "Reload")) Play();
    if (engine::Gui::Button({100, 160, 200, 80}, "Pre")) Turn(-1);
    if (engine::Gui::Button({300, 160, 200, 80}, "Next")) Turn(1);
}

void DialogueSceneTest::Turn(int step) {
    // Being a reference, this changes the field of the current mode, and each mode keeps its own
    // place.
    int& index = TamerMode ? TamerIndex : ActorIndex;
    // Only the lower end is limited here. Past the last row the lookup gives id 0, and the index
    // stays there until it is stepped back.
    index = std::max(0, index + step);
    Play();
}

void DialogueSceneTest::Play() {
    if (!OrvoFramework::GameManager::IsInitialized()) return;
    // The id of the mode not in use is sent as 0. The lookup may also move the stored index.
    TamerID = TamerMode ? GetTamerID() : 0;
    ActorID = TamerMode ? 0 : GetActorID();
    // Arguments go by position, with ActorPos split into two numbers and the other vectors passed
    // whole.
    OrvoFramework::Util::CallMethod("GL_DialogueCtrl", "CustomPlayStage", DialogueID, ActorID, ActorPos.x, ActorPos.y,
                                    ActorScale, TamerID, RawImageSize, RawImageAnchoredPosition, RenderTextureSizeRatio,
                                    ModelPosToCamera, ModelRotate, antiAliasing);
}

int DialogueSceneTest::LoadUnitCofig(int index) {
    return LoadOnce(m_Units, "normal/Unit").GetId(index);
}

std::optional<int> DialogueSceneTest::LoadTamerCofig(int index) {
    const ConfigTable& trainers = LoadOnce(m_Trainers, "normal/Trainer");
    if (index >= 0 && index < trainers.Count()) return trainers.GetId(index);
    // The empty result after this message is what ends the walk at the end of the table.
    Log::Error("LoadTamerCofig Error:_index {0} out of range({1})!", index, trainers.Count());
    return std::nullopt;
}

// Climbs to the lower bound first, then steps back from the upper one, which suits ids in rising
// order. With ids 50, 101 and 10,000 and the default bounds, index 0 moves to 1 and index 2 moves
// back to 1, both giving 101. At row 0 the walk back stops, whatever the id.
int DialogueSceneTest::WalkToBounds(int& index, const std::function<std::optional<int>(int)>& idAt) const {
    std::optional<int> id = idAt(index);
    while (id && *id < ActorIDMin) id = idAt(++index);
    while (id && *id >= ActorIDMax && index > 0) id = idAt(--index);
    return id.value_or(0);
}

int DialogueSceneTest::GetActorID() {
    return WalkToBounds(ActorIndex, [this](int index) {
        // Has to come first, because it loads m_Units, which the next line reads.
        const int id = LoadUnitCofig(index);
        return index < m_Units->Count() ? std::optional(id) : std::nullopt;
    });
}

int DialogueSceneTest::GetTamerID() {
    return WalkToBounds(TamerIndex, [this](int index) { return LoadTamerCofig(index); });
}

const RegisterComponent<DialogueSceneTest> kDialogueSceneTestType("DialogueSceneTest");

}  // namespace
