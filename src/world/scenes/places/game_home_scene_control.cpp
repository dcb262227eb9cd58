/*
 * Runs the home scene around a single player, whose doll sits under one fixed node name.
 * CreateHomePlayer first releases the previous player, then sets up movement at once, while the
 * model arrives later and gets its collider and shadow in OnModelLoaded. Taps become the name of
 * the object hit, and a walk that ends at an object is passed to the registered script function.
 * Calls that steer the player do nothing while there is none.
 */
#include "world/scenes/places/game_home_scene_control.h"

#include "platform/physics/colliders/box_collider.h"
#include "world/rendering/shadow_projector_module.h"
#include "world/scenes/bubbles/bubble_info.h"

using namespace engine;

Ref<GameHomeSceneControl> GameHomeSceneControl::m_instance;
const ClassState GameHomeSceneControl::kClassState(m_instance);

namespace {

const RegisterComponent<GameHomeSceneControl> kGameHomeSceneControlType("GameHomeSceneControl");

// Adding, finding and removing the doll all go by this name, so there can be only one player at a
// time.
constexpr const char* kPlayerNode = "OwnPlayer";

}  // namespace

void GameHomeSceneControl::Describe(Fields<GameHomeSceneControl>& fields) {
    fields.Add("m_OwnHeroRoot", &GameHomeSceneControl::m_OwnHeroRoot)
        .Add("m_SceneObjsRoot", &GameHomeSceneControl::m_SceneObjsRoot)
        .Add("TapMaxDuration", &GameHomeSceneControl::TapMaxDuration)
        .Add("TapMaxDeltaMovement", &GameHomeSceneControl::TapMaxDeltaMovement);
}

void GameHomeSceneControl::OnEnabled() {
    m_TapRecognizer = std::make_shared<TapRecognizer>(TapMaxDuration, TapMaxDeltaMovement);
    m_TapRecognizer->Recognized.Connect([this] { OnTap(); });
    Single<GestureDispatcher>().Add(m_TapRecognizer);
}

void GameHomeSceneControl::OnDisabled() {
    Single<GestureDispatcher>().Remove(std::exchange(m_TapRecognizer, nullptr));
    // SetCanHideObjShowState may have hidden the root that all bubbles share, and the next scene
    // needs it visible.
    BubbleInfo::SetUICanvas3DObjShow(true);
}

void GameHomeSceneControl::CreateHomePlayer(const std::string& modelName, int modelScale, int userId,
                                            const std::string& /*name*/, Vector3 /*bornPos*/) {
    ReleaseObj();
    // Loading can outlast this scene, so the callback holds a reference and tests it instead of
    // using a bare pointer.
    const auto onLoaded = [self = Ref(this)](const Ref<DollControl>& doll) {
        if (self) self->OnModelLoaded(doll);
    };
    const Ref<DollControl> doll = AddModelDollAsync(modelName, modelScale, kPlayerNode, m_OwnHeroRoot, Vector3::Zero(),
                                                    DollTypeEnum::Player, true, false, false, onLoaded);

    m_OwnPlayerMoveCtrl = doll->gameObject().GetOrAddComponent<PlayerMoveController>();
    m_OwnPlayerMoveCtrl->PlayerID = userId;
    m_OwnPlayerMoveCtrl->SetIsOwePlayer(true, false, true);
    m_OwnPlayerMoveCtrl->Init();
    // The handler belongs to this player's controller and has to be set for each player created.
    m_OwnPlayerMoveCtrl->StopMoveFunc = [self = Ref(this)](Ref<PlayerMoveController>, Vector3, Ref<GameObject> target) {
        if (self) self->OnStopMove(target);
    };
}

void GameHomeSceneControl::OnModelLoaded(const Ref<DollControl>& doll) {
    // The model of a player who was replaced meanwhile must not take the shadow.
    const Ref<GameObject> model = PlayerModel();
    if (!model || doll != _GetDoll(kPlayerNode)) return;
    // The controller is still empty if the model is ready before AddModelDollAsync returns, as
    // CreateHomePlayer stores it only afterwards.
    if (m_OwnPlayerMoveCtrl) m_OwnPlayerMoveCtrl->UpdateCapsuleCollider();
    if (const auto box = model->GetComponentInChildren<BoxCollider>()) box->gameObject().SetActive(false);
    ShadowProjectorModule::AddShadowCasterList(model, true, true);
}

void GameHomeSceneControl::ReleaseObj() {
    // The member is emptied first, so a repeated call returns early and callbacks during the
    // release find no player.
    const Ref<PlayerMoveController> player = std::exchange(m_OwnPlayerMoveCtrl, nullptr);
    if (!player) return;
    ShadowProjectorModule::RemoveAllShadowCasterList();
    player->Release(false);
    RemoveModelDoll(kPlayerNode, true, true);
}

Ref<GameObject> GameHomeSceneControl::PlayerModel() const {
    const Ref<DollControl> doll = _GetDoll(kPlayerNode);
    return doll ? doll->GetModelObj() : nullptr;
}

// The list is cleared before the model is added, so the model is never listed twice; without a
// model it stays empty.
void GameHomeSceneControl::ResetModelShadowCaster() {
    ShadowProjectorModule::RemoveAllShadowCasterList();
    if (const auto model = PlayerModel()) ShadowProjectorModule::AddShadowCasterList(model, true, true);
}

// Only the first child of m_SceneObjsRoot is affected, and only its colliders: the furniture
// remains visible but rays no longer hit it. The player's model, by contrast, is switched off as a
// whole, and only if includePlayer is set.
void GameHomeSceneControl::SetCanHideObjShowState(bool show, bool includePlayer) {
    const Ref<GameObject> model = PlayerModel();
    if (includePlayer && model) model->SetActive(show);
    if (m_SceneObjsRoot && m_SceneObjsRoot->GetChildCount() > 0) {
        const GameObject& furniture = m_SceneObjsRoot->GetChild(0).gameObject();
        for (const Ref<Collider>& collider : furniture.GetComponentsInChildren<Collider>()) collider->SetEnabled(show);
    }
    BubbleInfo::SetUICanvas3DObjShow(show);
}

void GameHomeSceneControl::PlayerGoto(const Ref<GameObject>& target) {
    bool inStopRange = false;
    if (m_OwnPlayerMoveCtrl) m_OwnPlayerMoveCtrl->GotoTargetObj(target, true, inStopRange);
}

void GameHomeSceneControl::SetStopDistance(float distance) {
    // The distance is not remembered here, so a call made before CreateHomePlayer has no effect.
    if (m_OwnPlayerMoveCtrl) m_OwnPlayerMoveCtrl->SetStopDistance(distance);
}

void GameHomeSceneControl::SetClickObjCallbackLuaFunc(LuaTable self, LuaFunction function) {
    m_ClickObjCallbackSelf = std::move(self);
    m_StopMoveFuncCallback = std::move(function);
}

void GameHomeSceneControl::OnStopMove(const Ref<GameObject>& target) const {
    // A walk to a bare point has no target object and is not reported.
    if (target) m_StopMoveFuncCallback.TryCall(m_ClickObjCallbackSelf, target);
}

void GameHomeSceneControl::AddExcludeOnUIModuleList(const std::string& moduleName) {
    if (m_TapRecognizer) GestureRecognizerBase::AddExcludeUIModuleList(moduleName);
}

void GameHomeSceneControl::OnTap() {
    // Any tap on the UI is dropped here, with no area that lets it through. The camera comes last,
    // so it is looked up only for taps that count, and m_currentCam is filled before its use
    // below.
    if (!SceneTaps::PassDebounce() || m_TapRecognizer->isOnUI || !SceneTaps::FindCamera(m_currentCam)) return;
    const std::vector<RaycastHit> hits = SceneTaps::HitsAt(*m_currentCam, m_TapRecognizer->touchLocation());
    if (!hits.empty()) OnClickObjFunc(hits);
}

void GameHomeSceneControl::OnClickObjFunc(const std::vector<RaycastHit>& hits) {
    // Here the first hit counts, not the last as in the guild scene: hits on A, B and C report A.
    // If the first has no collider, the later ones are not tried.
    if (!hits.empty() && hits.front().collider) ClickObjParam = hits.front().collider->GetName();
    GetClickObjFun(ClickObjParam);
}
