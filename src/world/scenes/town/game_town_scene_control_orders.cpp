// What scripts tell the town's characters to do, and ask about them.
#include "world/rendering/shadow_projector_module.h"
#include "world/scenes/bases/wandering.h"
#include "world/scenes/town/game_town_scene_control.h"

using namespace engine;

namespace {

using Town = GameTownSceneControl;

// The flag in the result is false for a missing mover, and the position beside it is then a mere
// default, so callers test the flag first, as ReCreatePet does.
Town::Found<Vector3> PlaceOf(const Ref<PlayerMoveController>& mover) {
    if (!mover) return {};
    return {true, mover->transform().GetPosition()};
}

Ref<GameObject> NodeOf(const Ref<DollControl>& doll) {
    return doll ? doll->GetDollObj() : nullptr;
}

}  // namespace

// Looks up with find and not with operator[], which would add an empty entry for every unknown id
// a script asks about. Null therefore stands for an unknown id, and callers test for it.
Town::Mover GameTownSceneControl::Find(const Movers& movers, int id) {
    const auto found = movers.find(id);
    return found == movers.end() ? nullptr : found->second;
}

Ref<GameObject> GameTownSceneControl::ModelOf(const Mover& mover) {
    const Ref<DollControl> doll = DollOf(mover);
    return doll ? doll->GetModelObj() : nullptr;
}

// Null when there is no doll, and also when the doll has no agent, as with the characters
// CreateNPC makes. CheckDestination and CheckLeaveHomeArrival do nothing in that case.
Ref<NavMeshAgent> GameTownSceneControl::AgentOf(const Mover& mover) {
    const Ref<DollControl> doll = DollOf(mover);
    return doll ? doll->GetNavAgent() : nullptr;
}

void GameTownSceneControl::ShowModel(const Mover& mover, bool shown) {
    if (const Ref<DollControl> doll = DollOf(mover)) doll->SetModelActive(shown);
}

// False for an unknown id, and otherwise whatever GotoTarget answers. The call wants a variable
// for inStopRange, but its value is dropped here.
bool GameTownSceneControl::OnePlayerGoto(int iUserID, Vector3 position) {
    const Mover mover = Find(m_AllPlayerMoveCtrlDic, iUserID);
    bool inStopRange = false;
    return mover && mover->GotoTarget(position, true, inStopRange);
}

bool GameTownSceneControl::OnePlayerGotoObj(int iUserID, const Ref<GameObject>& target) {
    const Mover mover = Find(m_AllPlayerMoveCtrlDic, iUserID);
    bool inStopRange = false;
    return mover && mover->GotoTargetObj(target, true, inStopRange);
}

void GameTownSceneControl::SetOwnPlayerTargetObj(const Ref<GameObject>& target) {
    if (const Mover mover = Find(m_AllPlayerMoveCtrlDic, m_OwnPlayerID)) mover->SetTagetObj(target);
}

// The target is cleared by way of the dictionary, under m_OwnPlayerID, while the walk is stopped
// through the mover kept in m_OwnPlayerMoveCtrl. The target goes first, so that the mover has none
// left when it stops.
void GameTownSceneControl::StopOwnPlayerWalk() {
    if (!m_OwnPlayerMoveCtrl) return;
    SetOwnPlayerTargetObj(nullptr);
    m_OwnPlayerMoveCtrl->StopWalk();
    DeleteGroundEffect();
}

// CreateOwnPlayer leaves this mode off on a new mover, and TryPlayLeaveHome turns it off for the
// walk out of the door and on again when that ends.
void GameTownSceneControl::SetCanUseJoyStick(bool canUse) {
    if (m_OwnPlayerMoveCtrl) m_OwnPlayerMoveCtrl->IsJoyStickMode = canUse;
}

// The mover keeps the opposite of what is asked: true here stores false in IsJoyStickStop.
void GameTownSceneControl::SetOwnPlayerCanRunState(bool bCanRun) {
    if (m_OwnPlayerMoveCtrl) m_OwnPlayerMoveCtrl->IsJoyStickStop = !bCanRun;
}

void GameTownSceneControl::ShowOwnPlayer(bool shown) {
    if (m_OwnPlayerMoveCtrl) m_OwnPlayerMoveCtrl->SetShowState(shown);
}

// Needs both the pet and its owner to be registered under this id, even to clear the target, and
// otherwise changes nothing. It has to be called again after the owner's doll is replaced, since
// the target is the transform of one particular doll.
void GameTownSceneControl::ResetPetTarget(int iUserID, bool bIsSetNull) {
    const Mover pet = Find(m_PetMoveCtrlDic, iUserID);
    const Mover owner = Find(m_AllPlayerMoveCtrlDic, iUserID);
    if (pet && owner) pet->PetTarget = bIsSetNull ? nullptr : &owner->transform();
}

Town::Found<Vector3> GameTownSceneControl::GetOnePlayerPos(int iUserID) const {
    return PlaceOf(Find(m_AllPlayerMoveCtrlDic, iUserID));
}

Town::Found<Vector3> GameTownSceneControl::GetPetPos(int iUserID) const {
    return PlaceOf(Find(m_PetMoveCtrlDic, iUserID));
}

Ref<GameObject> GameTownSceneControl::OwnPlayerObj() const {
    return NodeOf(OwnPlayerDC());
}

Ref<GameObject> GameTownSceneControl::GetPetObj(int iUserID) const {
    return NodeOf(DollOf(Find(m_PetMoveCtrlDic, iUserID)));
}

// The flag is true in every case, so GotoRandomTarget reads only the second part.
Town::Found<Vector3> GameTownSceneControl::RandomPoint(Vector3 center, float range) {
    return {true, Wandering::RandomPoint(center, range)};
}

// Takes a reference, so the caller must already have tested the mover; SetHeadWordOf takes the
// pointer and tests it itself, so a lookup can be passed straight in.
void GameTownSceneControl::SetNameOf(PlayerMoveController& mover, const std::string& name) const {
    mover.SetPlayerName(name, true, CheckCameraCanViewLength, CheckCameraCanViewBound);
}

void GameTownSceneControl::ModifyPlayerNickName(int iUserID, const std::string& sName) {
    if (const Mover mover = Find(m_AllPlayerMoveCtrlDic, iUserID)) SetNameOf(*mover, sName);
}

void GameTownSceneControl::SetHeadWordOf(const Mover& mover, const std::string& word, float hideTime,
                                         bool rotateSameCamera, bool isNpc) const {
    if (!mover) return;
    mover->SetPlayerHeadWord(word, hideTime, rotateSameCamera, isNpc, CheckCameraCanViewLength,
                             CheckCameraCanViewBound);
}

void GameTownSceneControl::SetOnePlayerHeadWord(int iUserID, const std::string& sWord, float fHideTime,
                                                bool bRotateSameCamera) {
    SetHeadWordOf(Find(m_AllPlayerMoveCtrlDic, iUserID), sWord, fHideTime, bRotateSameCamera, false);
}

void GameTownSceneControl::SetOwnHeadWord(const std::string& sWord, float fHideTime, bool bRotateSameCamera) {
    SetOnePlayerHeadWord(m_OwnPlayerID, sWord, fHideTime, bRotateSameCamera);
}

void GameTownSceneControl::SetOneNPCHeadWord(int iNpcID, const std::string& sWord, float fHideTime,
                                             bool bRotateSameCamera) {
    SetHeadWordOf(Find(m_AllNpcMoveCtrlDic, iNpcID), sWord, fHideTime, bRotateSameCamera, true);
}

// Only the model is switched. The mover stays registered, so the same id can show the character
// again later.
void GameTownSceneControl::SetNpcShowState(int iNpcID, bool bIsShow) {
    ShowModel(Find(m_AllNpcMoveCtrlDic, iNpcID), bIsShow);
}

void GameTownSceneControl::LetNPCPlayAni(int iNpcID, AnimType type) {
    const Ref<DollControl> doll = DollOf(Find(m_AllNpcMoveCtrlDic, iNpcID));
    const Ref<OrvoActorCtrl> actor = doll ? doll->GetActorCtrl() : nullptr;
    if (!actor) return;
    // A timer left from an earlier order would cut this one short: with a clip of 3 seconds
    // ordered at 0 and another at 2, the first timer would bring back IDLE at 3, one second into
    // the second clip.
    CancelNpcAni(iNpcID);
    actor->PlayAnim(type);
    // SPE_IDLE gets no timer and plays on until something else is ordered. Without an animation
    // control there is no length to wait for.
    if (!actor->m_kAnimCtrl || type == AnimType::SPE_IDLE) return;

    m_NpcAniTimers[iNpcID] = m_kTimerMgr.Wait(actor->m_kAnimCtrl->GetAnimLength(type), [actor] {
        if (!actor) return;
        actor->StopAnim();
        actor->PlayAnim(AnimType::IDLE);
    });
}

// Does nothing for an id without an entry, since extract then gives an empty handle. LetNPCPlayAni
// and RemoveOneNpc both call it without asking first.
void GameTownSceneControl::CancelNpcAni(int iNpcID) {
    if (const auto entry = m_NpcAniTimers.extract(iNpcID)) m_kTimerMgr.Clear(entry.mapped());
}

// Builds the list anew each time, with at most two casters. The player's flag is set in
// CreateOwnPlayer and the pet's only in OnModelLoaded, once its model is there; a model that is
// still missing is passed over.
void GameTownSceneControl::ResetModelShadowCaster() {
    ShadowProjectorModule::RemoveAllShadowCasterList();
    const Ref<GameObject> player = m_OwnPlayerNeedShadow ? GetOwnPlayerObj() : nullptr;
    const Ref<GameObject> pet = m_OwnPetNeedShadow ? ModelOf(Find(m_PetMoveCtrlDic, m_OwnPlayerID)) : nullptr;
    for (const Ref<GameObject>& model : {player, pet}) {
        if (model) ShadowProjectorModule::AddShadowCasterList(model, true, true);
    }
}
