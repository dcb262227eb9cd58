// The town's set-up, its scene objects, and its release.
#include "world/scenes/town/game_town_scene_control.h"

#include "world/cameras/camera_hooks.h"
#include "world/rendering/shadow_projector_module.h"
#include "world/scenes/bubbles/bubble_info.h"
#include "world/scenes/town/environment/hologram.h"

using namespace engine;

// Resolves the town's object table to scene nodes, answers queries about them by name or id, and
// takes the town down again. The table is read once in `OnCreate`, and each enabling runs
// `GameTownInit`, which files the nodes it finds in `m_SceneObjsDic` under their names. A query by
// id therefore goes from id to name to node. `Release` is the counterpart for the population,
// sounds and areas; it runs on destruction, and earlier if called directly.
Ref<GameTownSceneControl> GameTownSceneControl::m_instance;
const ClassState GameTownSceneControl::kClassState(m_instance);

namespace {

using Town = GameTownSceneControl;

const RegisterComponent<Town> kGameTownSceneControlType("GameTownSceneControl");

constexpr const char* kFishingSpot = "PF_Fish";
// Removal goes by this name, whereas adding takes the material itself from `hologramMat`.
constexpr const char* kHologramName = "MAT_Town_01";

}  // namespace

void GameTownSceneControl::Describe(Fields<Town>& fields) {
    fields.Add("m_OwnHeroRoot", &Town::m_OwnHeroRoot)
        .Add("m_OtherHeroRoot", &Town::m_OtherHeroRoot)
        .Add("m_SceneObjsRoot", &Town::m_SceneObjsRoot)
        .Add("m_CabHideSceneRoot", &Town::m_CabHideSceneRoot)
        .Add("m_CameraMoveAnimator", &Town::m_CameraMoveAnimator)
        .Add("m_RuntimeAnimatorController", &Town::m_RuntimeAnimatorController)
        .Add("hologramMat", &Town::hologramMat)
        .Add("PlayerMoveSpeed", &Town::PlayerMoveSpeed)
        .Add("MoveIsUseTimeDelta", &Town::MoveIsUseTimeDelta)
        .Add("MoveDisPerFrame", &Town::MoveDisPerFrame)
        .Add("PlayerMoveAcceleration", &Town::PlayerMoveAcceleration)
        .Add("PlayerMoveAniSpeed", &Town::PlayerMoveAniSpeed)
        .Add("OffsetOfDesAndMaster", &Town::OffsetOfDesAndMaster)
        .Add("OffsetOfPetAndMaster", &Town::OffsetOfPetAndMaster)
        .Add("m_fSyncPosTime", &Town::m_fSyncPosTime)
        .Add("IsCanJoyStickUntilAutoGoto", &Town::IsCanJoyStickUntilAutoGoto)
        .Add("CheckCameraCanViewLength", &Town::CheckCameraCanViewLength)
        .Add("CheckCameraCanViewBound", &Town::CheckCameraCanViewBound)
        .Add("OwnPlayerLeaveHomeDoorOpenTime", &Town::OwnPlayerLeaveHomeDoorOpenTime)
        .Add("OwnPlayerLeaveHomeAniTime", &Town::OwnPlayerLeaveHomeAniTime)
        .Add("TapMaxDuration", &Town::TapMaxDuration)
        .Add("TapMaxDeltaMovement", &Town::TapMaxDeltaMovement)
        .Add("CanClick", &Town::CanClick);
}

// `Now_ClickId` changes on a tap only when a point or area listed in the table is hit, so a later
// tap on the ground or on a doll leaves the answer as it was.
bool GameTownSceneControl::IsFishingSpotClicked() {
    return m_instance && m_instance->IsActiveAndEnabled() &&
           m_instance->m_Table.FindId(kFishingSpot) == m_instance->Now_ClickId;
}

void GameTownSceneControl::OnCreate() {
    m_instance = this;
    m_Table.Read();
}

void GameTownSceneControl::OnEnabled() {
    GameTownInit();
    AddRecognizers();
}

void GameTownSceneControl::OnFrame() {
    SceneDollBase::OnFrame();
    CheckCameraAni();
    CheckLeaveHomeArrival();
}

void GameTownSceneControl::OnDestroy() {
    SceneDollBase::OnDestroy();
    Release();
}

// Runs at every enabling, so both collections are emptied first; otherwise a second enabling would
// list each sounding place twice.
void GameTownSceneControl::GameTownInit() {
    m_instance = this;
    m_SceneObjsDic.clear();
    m_SoundPlayCfgObjList.clear();
    // Ids start at 1 and include the count: with three entries the loop visits 1, 2 and 3. Without
    // a root it visits none, and later queries find nothing.
    for (int id = 1; m_SceneObjsRoot && id <= m_Table.GetCount(); ++id) {
        const Ref<Transform> node = m_SceneObjsRoot->Find(m_Table.PathOf(id));
        if (!node) continue;
        // The key is the node's own name, not its path, so the table's name for an id must equal
        // it or `GetSceneObj` will not find the node. Of two nodes with the same name, the one
        // with the higher id stays.
        m_SceneObjsDic[node->GetName()] = node;
        const auto place = node->GetComponent<HeadLookCameraConfigObj>();
        // A negative audio id means that the place is silent; 0 is a valid sound.
        if (place && place->m_Config->m_AudioID >= 0) m_SoundPlayCfgObjList.push_back(place);
    }
    BubbleInfo::PreLoadPrefab();
}

// Gives null for a name that was never filed, so callers test the result before using it.
Ref<Transform> GameTownSceneControl::FindSceneObj(const std::string& name) const {
    const auto found = m_SceneObjsDic.find(name);
    return found == m_SceneObjsDic.end() ? nullptr : found->second;
}

Vector3 GameTownSceneControl::PositionOf(const std::string& name) const {
    const Ref<Transform> node = FindSceneObj(name);
    return node ? node->GetPosition() : Vector3::Zero();
}

Town::Found<Ref<GameObject>> GameTownSceneControl::GetSceneObj(int id) const {
    const Ref<Transform> node = FindSceneObj(SceneObjEnum(id));
    if (!node) return {};
    return {true, node->gameObject()};
}

// The flag has to be checked, since the origin returned for a missing object could also be a real
// position.
Town::Found<Vector3> GameTownSceneControl::GetSceneObjPos(int id) const {
    const auto [isFound, object] = GetSceneObj(id);
    return {isFound, isFound ? object->transform().GetPosition() : Vector3::Zero()};
}

Town::Found<Ref<BubbleInfo>> GameTownSceneControl::GetSceneBubbleInfo(int id) const {
    const auto [isFound, object] = GetSceneObj(id);
    const Ref<BubbleInfo> bubble = isFound ? object->GetComponent<BubbleInfo>() : nullptr;
    // The flag stands for the bubble, not for the object: an object that exists but has no
    // `BubbleInfo` counts as not found.
    return {static_cast<bool>(bubble), bubble};
}

// Without a main camera the result is zero, which a caller cannot tell from a real screen point.
Vector3 GameTownSceneControl::WorldToScreenPoint(Vector3 position) const {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->WorldToScreenPoint(position) : Vector3::Zero();
}

// Every call replaces the whole set, so a function passed as nil drops the one that was there
// before. `Tell` passes the one `self` stored here to each of them.
void GameTownSceneControl::SetClickObjCallbackLuaFunc(LuaTable self, LuaFunction begin, LuaFunction end,
                                                      LuaFunction stopMove, LuaFunction syncOwnPlayerPos,
                                                      LuaFunction actionDelayOver, LuaFunction enterArea,
                                                      LuaFunction exitArea, LuaFunction stayArea) {
    m_ClickObjCallbackSelf = std::move(self);
    m_ClickObjCallbackBegin = std::move(begin);
    m_ClickObjCallbackEnd = std::move(end);
    m_StopMoveFuncCallback = std::move(stopMove);
    m_SyncOwnPlayerPosFuncCallback = std::move(syncOwnPlayerPos);
    m_ActionDelayOverFuncCallback = std::move(actionDelayOver);
    m_EnterArea = std::move(enterArea);
    m_ExitArea = std::move(exitArea);
    m_StayArea = std::move(stayArea);
}

void GameTownSceneControl::PlayAllSoundInConfig() {
    for (const auto& place : m_SoundPlayCfgObjList) {
        if (place) place->PlaySound();
    }
}

void GameTownSceneControl::StopAllSoundInConfig() {
    // The list is taken out and left empty, so `PlayAllSoundInConfig` has nothing to play until
    // `GameTownInit` fills it again.
    for (const auto& place : std::exchange(m_SoundPlayCfgObjList, {})) {
        if (place) place->StopSound();
    }
}

void GameTownSceneControl::SetCanHideObjShowState(bool bShow, bool bIsSkipSceneObj, bool bCanClick) {
    m_GameTownObjShowState = bShow;
    for (const Ref<GameObject>& object : m_CabHideSceneRoot) {
        // Skipping spares only these objects. With `bShow` false and `bIsSkipSceneObj` true they
        // stay as they are, while the bubbles and dolls are still hidden.
        if (object && !bIsSkipSceneObj) object->SetActive(bShow);
    }
    CanClick = bCanClick;
    BubbleInfo::SetUICanvas3DObjShow(bShow);
    SetAllDollShowState(bShow);
    if (bShow && m_OwnPlayerMoveCtrl) m_OwnPlayerMoveCtrl->TryResumeWalkAnim();
}

void GameTownSceneControl::SetAllDollShowState(bool bIsShow) {
    // The braces copy the three maps, so the loop keeps its own list of movers even if the members
    // change meanwhile.
    for (const Movers& movers : {m_AllPlayerMoveCtrlDic, m_PetMoveCtrlDic, m_AllNpcMoveCtrlDic}) {
        for (const auto& [id, mover] : movers) ShowModel(mover, bIsShow);
    }
}

void GameTownSceneControl::AddHologramMaterial(const Ref<GameObject>& statueObj) const {
    Hologram::Add(statueObj, hologramMat);
}

void GameTownSceneControl::RemoveHologramMaterial(const Ref<GameObject>& statueObj) const {
    Hologram::Remove(statueObj, kHologramName);
}

void GameTownSceneControl::Release() {
    ShadowProjectorModule::RemoveAllShadowCasterList();
    // Has to precede `RemoveAllPlayer`, while there is still an own player to show.
    ShowOwnPlayer(true);
    RemoveAllPlayer();
    DeleteGroundEffect();
    CameraHooks::Get().ReturnListenerToCamera();
    StopAllSoundInConfig();
    RemoveAllNpc();
    // The walk home leaves taps refused, and `SetCanHideObjShowState` may do so too; a town that
    // is filled again starts out accepting them.
    CanClick = true;
    AbandonSequence();
    ForgetAreas();
    // This switch belongs to `BubbleInfo` as a whole and not to this town, so a hide made by
    // `SetCanHideObjShowState` is undone here.
    BubbleInfo::SetUICanvas3DObjShow(true);
    ReleaseAll();
}
