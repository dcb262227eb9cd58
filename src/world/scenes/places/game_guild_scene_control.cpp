/*
 * Runs the guild scene: it creates and removes player dolls by user id, sends them walking, and
 * turns gestures into callbacks. Each player has an entry in m_AllPlayerMoveCtrlDic and a doll
 * under a node name made from the same id, and the two are added and removed together. Places
 * registered with SetSceneObjPos are the goals of the wandering timers. The gesture recognizers
 * exist only between OnEnabled and OnDisabled, while players last until they are removed or
 * Release runs.
 */
#include "world/scenes/places/game_guild_scene_control.h"

#include "core/ui/bridge/delay_lua_fun.h"
#include "platform/base/math/random.h"
#include "platform/render/screen.h"
#include "world/rendering/shadow_projector_module.h"
#include "world/scenes/bases/wandering.h"
#include "world/scenes/bubbles/bubble_info.h"

using namespace engine;

Ref<GameGuildSceneControl> GameGuildSceneControl::m_instance;
const ClassState GameGuildSceneControl::kClassState(m_instance);

namespace {

const RegisterComponent<GameGuildSceneControl> kGameGuildSceneControlType("GameGuildSceneControl");

constexpr int kFullTurn = 360;
// In seconds.
constexpr float kEarliestWander = 1;
constexpr float kLatestWander = 10;
constexpr float kShortestWanderPeriod = 5;
constexpr float kLongestWanderPeriod = 10;

// Creation and removal both find the doll by this name, so it must depend on the id alone.
std::string NodeNameOf(int userId) {
    return "OtherPlayer_" + std::to_string(userId);
}

bool SendTo(PlayerMoveController& player, Vector3 target) {
    bool inStopRange = false;
    return player.GotoTarget(target, true, inStopRange);
}

}  // namespace

void GameGuildSceneControl::Describe(Fields<GameGuildSceneControl>& fields) {
    using Self = GameGuildSceneControl;
    fields.Add("m_OtherHeroRoot", &Self::m_OtherHeroRoot)
        .Add("TapMaxDuration", &Self::TapMaxDuration)
        .Add("TapMaxDeltaMovement", &Self::TapMaxDeltaMovement)
        .Add("m_fPanCheckMoveValue", &Self::m_fPanCheckMoveValue)
        .Add("PlayerMoveSpeed", &Self::PlayerMoveSpeed)
        .Add("PlayerMoveAcceleration", &Self::PlayerMoveAcceleration)
        .Add("PlayerMoveAniSpeed", &Self::PlayerMoveAniSpeed)
        .Add("IsCanJoyStickUntilAutoGoto", &Self::IsCanJoyStickUntilAutoGoto);
}

void GameGuildSceneControl::OnEnabled() {
    m_instance = this;
    // The switch is shared by all bubbles, and another scene may have left it off.
    BubbleInfo::SetUICanvas3DObjShow(true);

    m_TapRecognizer = std::make_shared<TapRecognizer>(TapMaxDuration, TapMaxDeltaMovement);
    m_TapRecognizer->Recognized.Connect([this] { OnTap(); });
    Single<GestureDispatcher>().Add(m_TapRecognizer);

    // The area is measured once here; a change of screen size is picked up at the next enabling.
    const Rect screen(0, 0, static_cast<float>(Screen::GetWidth()), static_cast<float>(Screen::GetHeight()));
    m_TouchPadRecognizer = std::make_shared<TouchPadRecognizer>(screen);
    m_TouchPadRecognizer->Recognized.Connect([this] { OnTouchPad(); });
    m_TouchPadRecognizer->Completed.Connect([this] { m_TouchPan_StartPos.reset(); });
    Single<GestureDispatcher>().Add(m_TouchPadRecognizer);
}

void GameGuildSceneControl::OnDisabled() {
    // The member is emptied as the recognizer is handed back, which is how
    // AddExcludeOnUIModuleList can tell that the scene is disabled.
    Single<GestureDispatcher>().Remove(std::exchange(m_TapRecognizer, nullptr));
    Single<GestureDispatcher>().Remove(std::exchange(m_TouchPadRecognizer, nullptr));
    // The completion of a drag under way may no longer arrive, and its start must not carry over
    // into the next drag.
    m_TouchPan_StartPos.reset();
}

void GameGuildSceneControl::OnDestroy() {
    SceneDollBase::OnDestroy();
    Release();
}

void GameGuildSceneControl::Release() {
    ShadowProjectorModule::RemoveAllShadowCasterList();
    RemoveAllPlayer();
    BubbleInfo::SetUICanvas3DObjShow(true);
    ReleaseAll();
}

void GameGuildSceneControl::CreateOtherPlayer(const std::string& modelName, int modelScale, int userId,
                                              const std::string& name, Vector3 bornPos, bool wanders, int headOffset,
                                              bool isMe) {
    // The old player has to go first, since the new doll takes the same node name and the same
    // key.
    RemoveOnePlayer(userId);
    const Ref<DollControl> doll = AddModelDollAsync(modelName, modelScale, NodeNameOf(userId), m_OtherHeroRoot, bornPos,
                                                    DollTypeEnum::OtherPlayer, true, false, true, {});
    // The own player faces angle 0; the others get a random whole degree, so that a crowd does not
    // look one way.
    doll->SetBornPos(bornPos, isMe ? 0 : static_cast<float>(Random::Range(0, kFullTurn)));
    doll->HPOffsetY = headOffset;

    const Ref<PlayerMoveController> player = doll->gameObject().GetOrAddComponent<PlayerMoveController>();
    if (!player->PlayerDoll()) Log::Error("PlayerDoll[{0}] is null", userId);
    player->PlayerID = userId;
    if (isMe) {
        player->SetIsOwePlayer(true);
        player->IsCanJoyStickUntilAutoGoto = IsCanJoyStickUntilAutoGoto;
        player->IsJoyStickMode = true;
    }
    player->SetPlayerSpeed(PlayerMoveSpeed, PlayerMoveAcceleration);
    // The own player never wanders, whatever the caller passes.
    if (wanders && !isMe) StartWandering(player);
    player->SetPlayerName(name, true);
    m_AllPlayerMoveCtrlDic[userId] = player;
}

Ref<PlayerMoveController> GameGuildSceneControl::FindPlayer(int userId) const {
    const auto found = m_AllPlayerMoveCtrlDic.find(userId);
    return found == m_AllPlayerMoveCtrlDic.end() ? nullptr : found->second;
}

// The entry leaves the map before the player is released, so a lookup during the release no longer
// finds it. An id with no entry touches no doll.
void GameGuildSceneControl::RemovePlayer(int userId, bool bubblesLinger) {
    const auto entry = m_AllPlayerMoveCtrlDic.extract(userId);
    if (!entry) return;
    if (entry.mapped()) entry.mapped()->Release(bubblesLinger);
    RemoveModelDoll(NodeNameOf(userId), true, true);
}

void GameGuildSceneControl::RemoveOnePlayer(int userId) {
    RemovePlayer(userId, true);
}

// Each pass takes out the first entry, so the loop ends. The key is passed by value and survives
// the removal of its entry. Unlike RemoveOnePlayer, this lets no bubbles linger.
void GameGuildSceneControl::RemoveAllPlayer() {
    while (!m_AllPlayerMoveCtrlDic.empty()) RemovePlayer(m_AllPlayerMoveCtrlDic.begin()->first, false);
}

bool GameGuildSceneControl::OnePlayerGoto(int userId, Vector3 target) {
    const Ref<PlayerMoveController> player = FindPlayer(userId);
    return player && SendTo(*player, target);
}

void GameGuildSceneControl::ModifyPlayerNickName(int userId, const std::string& name) {
    if (const auto player = FindPlayer(userId)) player->SetPlayerName(name, true);
}

void GameGuildSceneControl::SetOnePlayerHeadWord(int userId, const std::string& word, float hideTime, bool faceCamera) {
    if (const auto player = FindPlayer(userId)) player->SetPlayerHeadWord(word, hideTime, faceCamera, false);
}

void GameGuildSceneControl::SetSceneObjPos(int sceneObjId, const Ref<Transform>& place) {
    m_SceneObjsDic.emplace(sceneObjId, place);
}

std::optional<Vector3> GameGuildSceneControl::GetSceneObjPos(int sceneObjId) const {
    const auto found = m_SceneObjsDic.find(sceneObjId);
    // A place can vanish after it was registered; it is then answered like an unknown id.
    if (found == m_SceneObjsDic.end() || !found->second) return std::nullopt;
    return found->second->GetPosition();
}

// The first walk comes after 1 to 10 seconds, the next ones every 5 to 10. Both numbers are drawn
// once per player, which keeps the players from setting off in step.
void GameGuildSceneControl::StartWandering(const Ref<PlayerMoveController>& player) {
    const float delay = Random::Range(kEarliestWander, kLatestWander);
    const float period = Random::Range(kShortestWanderPeriod, kLongestWanderPeriod);
    SetCDTimeCallbackWithDelay(delay, period, [this, player] {
        // The timer may fire after the player is gone, so the reference is tested at each call.
        if (player) GotoRandomTarget(*player);
    });
}

void GameGuildSceneControl::GotoRandomTarget(PlayerMoveController& player) const {
    if (m_SceneObjsDic.empty()) return;
    // The upper bound must stay excluded: with three places the index is 0, 1 or 2, and 3 would
    // step to the end of the map. Ids need not be consecutive, hence the walk by position.
    const int index = Random::Range(0, static_cast<int>(m_SceneObjsDic.size()));
    const Ref<Transform> place = std::next(m_SceneObjsDic.begin(), index)->second;
    if (place) SendTo(player, Wandering::RandomPoint(place->GetPosition(), m_range));
}

void GameGuildSceneControl::SetJoyStickUIPenetrateArea(float x, float y) {
    m_fUIPenetrate_x = x;
    m_fUIPenetrate_y = y;
}

void GameGuildSceneControl::AddExcludeOnUIModuleList(const std::string& moduleName) {
    // The name goes to the recognizers' base class, not to this recognizer, which only serves as a
    // sign that the scene is enabled.
    if (m_TapRecognizer) GestureRecognizerBase::AddExcludeUIModuleList(moduleName);
}

void GameGuildSceneControl::OnTap() {
    if (!SceneTaps::PassDebounce()) return;
    if (!SceneTaps::ReachesScene(*m_TapRecognizer, {m_fUIPenetrate_x, m_fUIPenetrate_y})) return;
    // This fills m_currentCam, which the next line dereferences.
    if (!SceneTaps::FindCamera(m_currentCam)) return;
    const std::vector<RaycastHit> hits = SceneTaps::HitsAt(*m_currentCam, m_TapRecognizer->touchLocation());
    if (!hits.empty()) OnClickObjFunc(hits);
}

void GameGuildSceneControl::OnClickObjFunc(const std::vector<RaycastHit>& hits) {
    for (const RaycastHit& hit : hits) {
        // Each collider overwrites the one before: hits on A, B and C report C. Hits without a
        // collider are passed over.
        if (hit.collider) ClickObjParam = hit.collider->GetName();
    }
    GetClickObjFun(ClickObjParam);
}

void GameGuildSceneControl::OnTouchPad() {
    if (DelayLuaFun::IsInCountDown()) return;
    const Vector2 point = m_TouchPadRecognizer->touchLocation();
    // The first event of a drag becomes its own start, so its distance is 0 and nothing is
    // reported. From a start of (100, 200) with a limit of 1, a move to (103, 204) measures 5 and
    // reports (100, 200). The start stays until the touch completes.
    const Vector2 start = m_TouchPan_StartPos.value_or(point);
    m_TouchPan_StartPos = start;
    if (Vector2::Distance(start, point) > m_fPanCheckMoveValue) m_PanLeftCallback(start);
}
