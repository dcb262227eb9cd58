// How the town's characters come and go.
#include "platform/base/math/random.h"
#include "platform/navigation/nav_mesh.h"
#include "world/scenes/town/game_town_scene_control.h"

using namespace engine;

namespace {

// RemoveOwnDoll finds the doll again by this name, so creation and removal must use the same one.
constexpr const char* kOwnPlayerNode = "OwnPlayer";
constexpr const char* kFirstStrollPoint = "PF_Arena";

constexpr float kPetScale = 1.4F;
constexpr int kPetPointAttempts = 30;
// In degrees to either side of straight behind the owner, so the pet can appear anywhere in the
// half circle at its back.
constexpr int kPetHalfAngle = 90;
// How far from a drawn point the navigation mesh may lie for the point still to count.
constexpr float kPetSampleDistance = 1;
constexpr int kFullTurn = 360;
constexpr float kShortestStrollPeriod = 5;
constexpr float kLongestStrollPeriod = 10;

// The one place where the name is made, as RemoveOnePet must find by it a pet that has no mover:
// owner 7 gives "Pet_7".
std::string PetNodeOf(int ownerId) {
    return Format("Pet_{0}", ownerId);
}

// Before anything is removed, so that a bad call loses nobody.
void CheckBornPos(Vector3 position) {
    if (!position.IsFinite()) throw Error("a character's born position must be finite");
}

// The doll is placed as a child of the root, so a world position has to be turned into the root's
// own space. With an unturned, unscaled root at (10, 0, 0), the position (12, 0, 5) becomes (2, 0,
// 5). Without a root the two spaces are the same.
Vector3 InSpaceOf(const Ref<Transform>& root, Vector3 position) {
    return root ? root->InverseTransformPoint(position) : position;
}

}  // namespace

// Replaces whatever doll the user had and leaves its model to load; OnModelLoaded finishes the
// work. With bIsReCreate the pet, the known areas and the running sounds are kept, as only the
// looks change.
void GameTownSceneControl::CreateOwnPlayer(const std::string& sModelName, int iModelScale, int iUserID,
                                           const std::string& sName, Vector3 vBornPos, bool bIsReCreate,
                                           bool bNeedShadow, int iHpOffsetY) {
    CheckBornPos(vBornPos);
    RemoveOnePlayer(iUserID, !bIsReCreate);
    // Must come before m_OwnPlayerID is overwritten below, because it looks up the previous own
    // player by that id, which may differ from iUserID.
    RemoveOwnDoll(!bIsReCreate);
    if (!bIsReCreate) ForgetAreas();
    m_OwnPlayerNeedShadow = bNeedShadow;
    m_OwnPlayerID = iUserID;

    const Ref<DollControl> doll =
        AddModelDollAsync(sModelName, iModelScale, kOwnPlayerNode, m_OwnHeroRoot, InSpaceOf(m_OwnHeroRoot, vBornPos),
                          DollTypeEnum::Player, true, false, true, LoadReporter(iUserID, LoadModelType::OwnPlayer));
    doll->HPOffsetY = iHpOffsetY;
    doll->SetBornPos(vBornPos, kFacingOutOfHome);

    const Mover mover = AddMover(*doll, iUserID);
    m_OwnPlayerMoveCtrl = mover;
    mover->SetIsOwePlayer(true);
    mover->SetPlayerMoveInfo(MoveIsUseTimeDelta, MoveDisPerFrame);
    StartDestinationCheck();

    m_SceneCamera = GetComponent<HeadLookCamera>();
    if (!m_SceneCamera) return Log::Error("!!!Can't find HeadLookCamera!!!");
    FollowOwnPlayer();
    m_SceneCamera->ResetDistancePect();

    SetNameOf(*mover, sName);
    mover->SetStopDistance(OffsetOfDesAndMaster);
    HookOwnPlayer(*mover);
    m_AllPlayerMoveCtrlDic[iUserID] = mover;
    mover->IsCanJoyStickUntilAutoGoto = IsCanJoyStickUntilAutoGoto;
    if (!bIsReCreate) PlayAllSoundInConfig();
    // The joystick stays off until SetCanUseJoyStick is called with true.
    mover->IsJoyStickMode = false;
}

void GameTownSceneControl::ReCreateOwnPlayer(const std::string& sModelName, int iModelScale, int iUserID,
                                             const std::string& sName, bool bIsHide, bool bNeedShadow, int iHpOffsetY) {
    // The position is read first, since CreateOwnPlayer removes the doll it comes from. With no
    // own player there is nothing to put in its place.
    const auto [isThere, position] = GetOwnPlayerPos();
    if (!isThere) return;
    CreateOwnPlayer(sModelName, iModelScale, iUserID, sName, position, true, bNeedShadow, iHpOffsetY);
    // The pet was kept, but its target was the transform of the doll just removed.
    ResetPetTarget(iUserID);
    ShowOwnPlayer(!bIsHide);
}

// Each hook holds a Ref to the town and tests it at every call, so a mover that outlives the town
// calls nothing. Entering and leaving an area share OnAreaCrossed and differ by its flag, while
// staying goes straight to m_StayArea.
void GameTownSceneControl::HookOwnPlayer(PlayerMoveController& mover) {
    const Ref<GameTownSceneControl> town = this;
    mover.StartMoveFunc = [town](const Mover&, Vector3, const Ref<GameObject>&) {
        if (town) town->OnOwnPlayerStartMove();
    };
    mover.StopMoveFunc = [town](const Mover&, Vector3, const Ref<GameObject>& target) {
        if (town) town->OnOwnPlayerStopMove(target);
    };
    mover.EnterAreaFunc = [town](const Ref<Collider>& area) {
        if (town) town->OnAreaCrossed(area, true);
    };
    mover.ExitAreaFunc = [town](const Ref<Collider>& area) {
        if (town) town->OnAreaCrossed(area, false);
    };
    mover.StayAreaFunc = [town](const Ref<Collider>& area, bool) {
        if (town) town->Tell(town->m_StayArea, area);
    };
}

// Runs at each creation of the own player, so the former timer is cleared first; otherwise every
// change of model would add one more check beside the old.
void GameTownSceneControl::StartDestinationCheck() {
    m_kTimerMgr.Clear(m_DestinationTimer);
    m_DestinationTimer = SetCDTimeCallback(m_fSyncPosTime, [this] { CheckDestination(); });
}

// Reports a destination once and then keeps quiet until it changes. If the agent heads for (4, 0,
// 9) over ten checks, only the first one calls SyncOwnPlayerPos, as the others find the same point
// in m_vLastSyncTargetPos.
void GameTownSceneControl::CheckDestination() {
    const Ref<NavMeshAgent> agent = AgentOf(m_OwnPlayerMoveCtrl);
    if (!agent || Vector3::Approximately(agent->GetDestination(), m_vLastSyncTargetPos)) return;
    m_vLastSyncTargetPos = agent->GetDestination();
    SyncOwnPlayerPos(m_vLastSyncTargetPos);
}

// A pet may arrive before its owner. Its doll is then made, but it gets no mover and no entry in
// m_PetMoveCtrlDic, so GetPetPos and ReCreatePet do not find it; RemoveOnePet reaches it by name.
void GameTownSceneControl::CreatePet(const std::string& sModelName, int iModelScale, int iUserID, Vector3 vBornPos,
                                     bool bNeedShadow) {
    CheckBornPos(vBornPos);
    RemoveOnePet(iUserID);
    // Decides the root and who sets the target, by the id CreateOwnPlayer stored last.
    const bool isOwn = iUserID == m_OwnPlayerID;
    const Ref<Transform> root = isOwn ? m_OwnHeroRoot : m_OtherHeroRoot;
    const Ref<DollControl> doll = AddModelDollAsync(sModelName, iModelScale, PetNodeOf(iUserID), root,
                                                    InSpaceOf(root, vBornPos), DollTypeEnum::Pet, true, false, false,
                                                    LoadReporter(iUserID, LoadModelType::Pet, bNeedShadow));
    Transform& node = doll->transform();
    node.SetLocalScale(node.GetLocalScale() * kPetScale);

    const Mover owner = Find(m_AllPlayerMoveCtrlDic, iUserID);
    if (!owner) return;
    const Vector3 facing = owner->transform().GetForward();
    node.SetForward(facing);
    // Warp moves the agent there at once, where a destination would make the pet walk to its
    // starting place.
    doll->GetNavAgent()->Warp(RandomPetPoint(vBornPos, facing));

    // Pets carry the id 0 on the mover; the owner's id is only the key in the dictionary.
    const Mover pet = AddMover(*doll, 0);
    pet->SetStopDistance(OffsetOfPetAndMaster);
    // The own pet is left without a target here. It starts to follow when ResetPetTarget is
    // called, for instance from EnterTownWithNoAni or, after the walk out of the home, from
    // CheckLeaveHomeArrival.
    if (!isOwn) pet->PetTarget = owner->transform();
    m_PetMoveCtrlDic[iUserID] = pet;
}

void GameTownSceneControl::ReCreatePet(const std::string& sModelName, int iModelScale, int iUserID, bool bNeedShadow) {
    const auto [isThere, position] = GetPetPos(iUserID);
    if (!isThere) return;
    CreatePet(sModelName, iModelScale, iUserID, position, bNeedShadow);
    // CreatePet sets no target for the own pet, so a new model would otherwise stand still.
    ResetPetTarget(iUserID);
}

// Draws points at the distance OffsetOfPetAndMaster behind the owner and takes the first that has
// navigation mesh near it. With the owner at the origin facing (0, 0, 1) and an offset of 2, the
// angle 0 gives (0, 0, -2), and angles near 90 come out almost level with the owner.
Vector3 GameTownSceneControl::RandomPetPoint(Vector3 center, Vector3 direction) const {
    const auto pointBehind = [&] {
        const auto angle = static_cast<float>(Random::Range(-kPetHalfAngle, kPetHalfAngle));
        return center + Quaternion::Euler(0, angle, 0) * -direction.Normalized() * OffsetOfPetAndMaster;
    };
    for (int attempt = 0; attempt < kPetPointAttempts; ++attempt) {
        if (const auto hit = NavMesh::SamplePosition(pointBehind(), kPetSampleDistance)) return hit->position;
    }
    // After 30 misses the pet still needs a place, so one more point is drawn and returned without
    // asking the mesh.
    return pointBehind();
}

// Differs from the own player in its random facing, its root and the lack of camera and hooks. A
// robot is an ordinary other player with a timer that sends it strolling.
void GameTownSceneControl::CreateOtherPlayer(const std::string& sModelName, int iModelScale, int iUserID,
                                             const std::string& sName, Vector3 vBornPos, bool bIsReCreate,
                                             bool bIsRobot, int iHpOffsetY) {
    CheckBornPos(vBornPos);
    RemoveOnePlayer(iUserID, !bIsReCreate);
    const Ref<DollControl> doll =
        AddModelDollAsync(sModelName, iModelScale, Format("OtherPlayer_{0}", iUserID), m_OtherHeroRoot,
                          InSpaceOf(m_OtherHeroRoot, vBornPos), DollTypeEnum::OtherPlayer, true, false, true,
                          LoadReporter(iUserID, LoadModelType::OtherPlayer));
    doll->SetBornPos(vBornPos, static_cast<float>(Random::Range(0, kFullTurn)));
    doll->HPOffsetY = iHpOffsetY;

    const Mover mover = AddMover(*doll, iUserID);
    if (bIsRobot) {
        // Drawn once for each robot, from 5 to 10, so that robots created together do not all set
        // off at the same moment.
        const float period = Random::Range(kShortestStrollPeriod, kLongestStrollPeriod);
        SetCDTimeCallback(period, [this, mover] { GotoRandomTarget(mover); });
    }
    SetNameOf(*mover, sName);
    m_AllPlayerMoveCtrlDic[iUserID] = mover;
    ResetPetTarget(iUserID);  // a pet that has outlived the old doll
}

// Picks a point from "PF_Arena" up to the last one before the areas, then a random place around
// it. If "PF_Arena" were 3 and "AF_Arena" 12, the bounds would be 3 and 11. This relies on the
// table numbering all points below the first area.
void GameTownSceneControl::GotoRandomTarget(const Mover& mover) const {
    if (!mover) return;
    const int lastPoint = SceneObjEnum(TownObjectTable::kFirstArea) - 1;
    const auto [isFound, position] = GetSceneObjPos(Random::Range(SceneObjEnum(kFirstStrollPoint), lastPoint));
    bool inStopRange = false;
    if (isFound) mover->GotoTarget(RandomPoint(position).second, true, inStopRange);
}

void GameTownSceneControl::CreateNPC(const std::string& sModelName, int iModelScale, int iNpcID,
                                     const std::string& sName, int iHpOffsetY) {
    RemoveOneNpc(iNpcID);
    // Summed in 64 bits, since the number is a script's.
    const std::int64_t id = std::int64_t{SceneObjEnum(TownObjectTable::kFirstNpc)} + iNpcID - 1;
    const std::string nodeName = SceneObjEnum(static_cast<int>(id));
    // The character stands at a place prepared in the scene, such as "Npc_root/Npc_3". Without
    // that place none is made, and the former one with this id is already gone.
    const Ref<Transform> point = m_SceneObjsRoot ? m_SceneObjsRoot->Find(Format("Npc_root/Npc_{0}", iNpcID)) : nullptr;
    if (!point) return;

    const Ref<DollControl> doll =
        AddModelDollAsync(sModelName, iModelScale, nodeName, point, Vector3::Zero(), DollTypeEnum::Npc, false, false,
                          true, LoadReporter(iNpcID, LoadModelType::Npc));
    DollControl::FitCapsule(doll->gameObject());  // without an agent it came with none
    doll->SetPosRotScale(point->GetPosition(), point->GetLocalRotation(), point->GetLocalScale());
    doll->HPOffsetY = iHpOffsetY;

    const Mover mover = AddMover(*doll, iNpcID);
    // An empty name leaves the character without a call to SetPlayerName.
    if (!sName.empty()) SetNameOf(*mover, sName);
    m_AllNpcMoveCtrlDic[iNpcID] = mover;
}

// Registers nothing: the caller puts the mover into the dictionary that fits. Speed is set only
// where there is an agent to move, which leaves out the characters of CreateNPC.
GameTownSceneControl::Mover GameTownSceneControl::AddMover(DollControl& doll, int id) const {
    const Mover mover = doll.gameObject().GetOrAddComponent<PlayerMoveController>();
    mover->Init();
    mover->PlayerID = id;
    if (doll.GetNavAgent()) mover->SetPlayerSpeed(PlayerMoveSpeed, PlayerMoveAcceleration);
    return mover;
}

// Loading can end long after the call, so the callback keeps a Ref to the town and tests both it
// and the doll before reporting. Only CreatePet passes needsShadow.
DollControl::LoadDone GameTownSceneControl::LoadReporter(int id, LoadModelType type, bool needsShadow) {
    return [town = Ref(this), id, type, needsShadow](const Ref<DollControl>& doll) {
        if (town && doll) town->OnModelLoaded(*doll, id, type, needsShadow);
    };
}

void GameTownSceneControl::OnModelLoaded(DollControl& doll, int id, LoadModelType type, bool needsShadow) {
    // It was removed while it loaded. A hidden town has no frame in which to let it go.
    if (std::ranges::count(m_DollCtrlRemoveList, Ref(&doll)) > 0) return UpdateRemoveDoll();

    // Set on loading and not in CreatePet, so the flag changes together with the model that
    // ResetModelShadowCaster will look for.
    if (type == LoadModelType::Pet && id == m_OwnPlayerID) m_OwnPetNeedShadow = needsShadow;
    if (type == LoadModelType::OwnPlayer) {
        const Ref<OrvoActorCtrl> actor = doll.GetActorCtrl();
        // The own player never reaches the branch below, so its model is not hidden here even
        // while the town is.
        if (actor && actor->m_kAnimCtrl) actor->m_kAnimCtrl->SetAnimSpeed(AnimType::WALK, PlayerMoveAniSpeed);
    } else if (!m_GameTownObjShowState) {
        doll.SetModelActive(false);
    }
    // Last, so that the script finds the character ready.
    m_OnLoadModelOkFunc(id, type);
}

void GameTownSceneControl::RemoveWalker(Movers& movers, int id, bool bubblesLinger) {
    // The entry leaves the dictionary before anything else happens, so the loops in
    // RemoveAllPlayer come to an end even over an entry without a mover. The handle keeps the
    // mover at hand for the two calls below.
    const auto entry = movers.extract(id);
    if (!entry || !entry.mapped()) return;
    entry.mapped()->Release(bubblesLinger);
    RemoveModelDoll(entry.mapped()->GetName(), false, true);
}

// There is one doll of that name, whichever user id it was made under.
void GameTownSceneControl::RemoveOwnDoll(bool removePet) {
    const Mover registered = Find(m_AllPlayerMoveCtrlDic, m_OwnPlayerID);
    // The id may meanwhile belong to another player's mover, which must stay; only one marked as
    // the own player is removed here.
    if (registered && registered->IsOwePlayer()) RemoveOnePlayer(m_OwnPlayerID, removePet);
    // By name as well, for an own doll that has no entry in the dictionary.
    RemoveModelDoll(kOwnPlayerNode, true, true);
}

// An unknown id leaves the pet alone too, even with bRemovePet.
void GameTownSceneControl::RemoveOnePlayer(int iUserID, bool bRemovePet) {
    if (!m_AllPlayerMoveCtrlDic.contains(iUserID)) return;
    RemoveWalker(m_AllPlayerMoveCtrlDic, iUserID, true);
    if (bRemovePet) RemoveOnePet(iUserID);
}

void GameTownSceneControl::RemoveOnePet(int iUserID) {
    RemoveWalker(m_PetMoveCtrlDic, iUserID, true);
    RemoveModelDoll(PetNodeOf(iUserID), true, true);  // one that came before its owner is not registered
}

void GameTownSceneControl::RemoveAllPlayer() {
    for (Movers* movers : {&m_AllPlayerMoveCtrlDic, &m_PetMoveCtrlDic}) {
        while (!movers->empty()) RemoveWalker(*movers, movers->begin()->first, false);
    }
    // Catches the pets that never had an owner and so are in neither dictionary. The loop runs
    // over a copy, because removing a doll may change m_DollCtrlDic under it.
    for (const auto& [name, doll] : std::map(m_DollCtrlDic)) {
        if (doll && doll->DollType == DollTypeEnum::Pet) RemoveModelDoll(name, false, true);
    }
    m_OwnPlayerMoveCtrl = nullptr;
}

void GameTownSceneControl::RemoveOneNpc(int iNpcID) {
    // Otherwise the timer from LetNPCPlayAni could still order IDLE for a character that is being
    // removed.
    CancelNpcAni(iNpcID);
    const auto entry = m_AllNpcMoveCtrlDic.extract(iNpcID);
    if (entry && entry.mapped()) RemoveModelDoll(entry.mapped()->GetName(), false, true);
}

void GameTownSceneControl::RemoveAllNpc() {
    while (!m_AllNpcMoveCtrlDic.empty()) RemoveOneNpc(m_AllNpcMoveCtrlDic.begin()->first);
}
