/*
 * Binds the town scene controller, its shader control and two enums for scripts. The controller's
 * long list of members is split by subject over five functions: the first declares the class and
 * the others add to it through Extend. BindTown calls them in that order and is the only function
 * registered, which keeps the order fixed. The helper library then offers getters for both
 * controllers.
 */
#include "binding/binding.h"
#include "world/scenes/bubbles/bubble_info.h"
#include "world/scenes/town/environment/game_town_shader_control.h"
#include "world/scenes/town/game_town_scene_control.h"

namespace {

using Town = GameTownSceneControl;

void BindScene(script::Module& module) {
    // The only place that declares the town class and names its base, SceneDollBase. The functions
    // below use Extend on the same type, so the declaration must have run before them.
    module.Class<Town, SceneDollBase>("GameTownSceneControl")
        .Function("GetInst", Town::GetInst)
        .Method("GetSceneObjPos", &Town::GetSceneObjPos)
        .Method("GetSceneObj", &Town::GetSceneObj)
        .Method("GetSceneBubbleInfo", &Town::GetSceneBubbleInfo)
        .Method("WorldToScreenPoint", &Town::WorldToScreenPoint)
        .Method("SetClickObjCallbackLuaFunc", &Town::SetClickObjCallbackLuaFunc)
        .Method("SetLoadModelOkFunc", &Town::SetLoadModelOkFunc)
        .Method("SetCanHideObjShowState", &Town::SetCanHideObjShowState)
        .Method("SetAllDollShowState", &Town::SetAllDollShowState)
        .Method("AddHologramMaterial", &Town::AddHologramMaterial)
        .Method("RemoveHologramMaterial", &Town::RemoveHologramMaterial)
        .Method("Release", &Town::Release);
}

void BindPopulation(script::Module& module) {
    // Adds the creation and removal of players, pets and NPCs, with the fields that tune movement.
    // The fields are plain member pointers, so a script write changes the controller's value
    // directly and calls no C++ setter.
    module.Extend<Town>()
        .Method("CreateOwnPlayer", &Town::CreateOwnPlayer)
        .Method("ReCreateOwnPlayer", &Town::ReCreateOwnPlayer)
        .Method("CreatePet", &Town::CreatePet)
        .Method("ReCreatePet", &Town::ReCreatePet)
        .Method("CreateOtherPlayer", &Town::CreateOtherPlayer)
        .Method("CreateNPC", &Town::CreateNPC)
        .Method("RemoveOnePlayer", &Town::RemoveOnePlayer)
        .Method("RemoveOnePet", &Town::RemoveOnePet)
        .Method("RemoveAllPlayer", &Town::RemoveAllPlayer)
        .Method("RemoveOneNpc", &Town::RemoveOneNpc)
        .Method("RemoveAllNpc", &Town::RemoveAllNpc)
        .Field("PlayerMoveSpeed", &Town::PlayerMoveSpeed)
        .Field("MoveIsUseTimeDelta", &Town::MoveIsUseTimeDelta)
        .Field("MoveDisPerFrame", &Town::MoveDisPerFrame)
        .Field("PlayerMoveAcceleration", &Town::PlayerMoveAcceleration)
        .Field("PlayerMoveAniSpeed", &Town::PlayerMoveAniSpeed)
        .Field("m_fSyncPosTime", &Town::m_fSyncPosTime)
        .Field("IsCanJoyStickUntilAutoGoto", &Town::IsCanJoyStickUntilAutoGoto)
        .Field("CheckCameraCanViewLength", &Town::CheckCameraCanViewLength)
        .Field("CheckCameraCanViewBound", &Town::CheckCameraCanViewBound);
}

void BindOrders(script::Module& module) {
    // RandomPoint is bound twice, since a function pointer does not carry C++ default arguments.
    // The lambda accepts the center alone and lets the compiler supply the rest; the second entry
    // takes the full list. The guild binding reaches a similar result with Defaults. OwnPlayerObj
    // and OwnPetObj are given no setter.
    module.Extend<Town>()
        .Method("OnePlayerGoto", &Town::OnePlayerGoto)
        .Method("OwnPlayerGoto", &Town::OwnPlayerGoto)
        .Method("OwnPlayerGotoObj", &Town::OwnPlayerGotoObj)
        .Method("SetOwnPlayerTargetObj", &Town::SetOwnPlayerTargetObj)
        .Method("StopOwnPlayerWalk", &Town::StopOwnPlayerWalk)
        .Method("SetCanUseJoyStick", &Town::SetCanUseJoyStick)
        .Method("SetOwnPlayerCanRunState", &Town::SetOwnPlayerCanRunState)
        .Method("SyncOwnPlayerPos", &Town::SyncOwnPlayerPos)
        .Method("GetOnePlayerPos", &Town::GetOnePlayerPos)
        .Method("GetOwnPlayerPos", &Town::GetOwnPlayerPos)
        .Method("GetPetPos", &Town::GetPetPos)
        .Method("GetOwnPetPos", &Town::GetOwnPetPos)
        .Method("GetPetObj", &Town::GetPetObj)
        .Method("GetOwnPlayerObj", &Town::GetOwnPlayerObj)
        .Method("SetOnePlayerHeadWord", &Town::SetOnePlayerHeadWord)
        .Method("SetOwnHeadWord", &Town::SetOwnHeadWord)
        .Method("SetOneNPCHeadWord", &Town::SetOneNPCHeadWord)
        .Method("ModifyPlayerNickName", &Town::ModifyPlayerNickName)
        .Method("SetNpcShowState", &Town::SetNpcShowState)
        .Method("LetNPCPlayAni", &Town::LetNPCPlayAni)
        .Method("ResetModelShadowCaster", &Town::ResetModelShadowCaster)
        .Function("RandomPoint", [](Vector3 center) { return Town::RandomPoint(center); })
        .Function("RandomPoint", Town::RandomPoint)
        .Property("OwnPlayerObj", &Town::OwnPlayerObj)
        .Property("OwnPetObj", &Town::OwnPetObj);
}

void BindInput(script::Module& module) {
    // PanLeftCallback can be set in two ways, by assigning the field or by calling
    // SetPanLeftCallbackFunc. The assignment stores the value without running the method, so the
    // two are equal only as long as the method does nothing more than store it.
    module.Extend<Town>()
        .Method("SetOwnPlayerCanClick", &Town::SetOwnPlayerCanClick)
        .Method("SetPanCheckMoveValue", &Town::SetPanCheckMoveValue)
        .Method("SetJoyStickUIPenetrateArea", &Town::SetJoyStickUIPenetrateArea)
        .Method("SetCanChangeCameraDistance", &Town::SetCanChangeCameraDistance)
        .Method("SetPanLeftCallbackFunc", &Town::SetPanLeftCallbackFunc)
        .Method("AddExcludeOnUIModuleList", &Town::AddExcludeOnUIModuleList)
        .Method("CreateGroundEffect", &Town::CreateGroundEffect)
        .Method("DeleteGroundEffect", &Town::DeleteGroundEffect)
        .Method("ResetCameraTarget", &Town::ResetCameraTarget)
        .Method("GetHeadLookCameraYawAngle", &Town::GetHeadLookCameraYawAngle)
        .Field("Now_ClickId", &Town::Now_ClickId)
        .Field("CanClick", &Town::CanClick)
        .Field("ClickObjFunc", &Town::ClickObjFunc)
        .Field("PanLeftCallback", &Town::PanLeftCallback);
}

void BindSequences(script::Module& module) {
    // Groups the entries for entering town and for leaving or returning home. The two time fields
    // are bound directly on the controller, so a script that tunes them must write them before the
    // C++ code reads them for a sequence.
    module.Extend<Town>()
        .Method("EnterTownWithLeaveHomeAni", &Town::EnterTownWithLeaveHomeAni)
        .Method("EnterTownWithFirstEnterTownAni", &Town::EnterTownWithFirstEnterTownAni)
        .Method("EnterTownWithNoAni", &Town::EnterTownWithNoAni)
        .Method("TryPlayLeaveHome", &Town::TryPlayLeaveHome)
        .Method("TryPlayGoHome", &Town::TryPlayGoHome)
        .Method("CameraAniState", &Town::CameraAniState)
        .Method("SetHomeDoorObstacleState", &Town::SetHomeDoorObstacleState)
        .Field("OwnPlayerLeaveHomeDoorOpenTime", &Town::OwnPlayerLeaveHomeDoorOpenTime)
        .Field("OwnPlayerLeaveHomeAniTime", &Town::OwnPlayerLeaveHomeAniTime);
}

// Registered as a whole, and not as five separate objects, because the parts depend on each other.
// A new group of town members needs its call in this function, after BindScene.
void BindTown(script::Module& module) {
    // Has to come first: it declares the class that the next four calls extend.
    BindScene(module);
    BindPopulation(module);
    BindOrders(module);
    BindInput(module);
    BindSequences(module);
    // The enums are registered by type and script name alone, without a list of their values here.
    module.Enum<LoadModelType>("LoadModelType");
    module.Enum<SceneClickObjTypeEnum>("SceneClickObjTypeEnum");

    // The two hologram methods have the same names as methods of the town controller but are bound
    // to this class, so a script's choice of object decides which C++ code runs.
    module.Class<GameTownShaderControl, Component>("GameTownShaderControl")
        .Function("GetInst", GameTownShaderControl::GetInst)
        .Method("AddHologramMaterial", &GameTownShaderControl::AddHologramMaterial)
        .Method("RemoveHologramMaterial", &GameTownShaderControl::RemoveHologramMaterial);

    // Both getters reuse the GetInst functions already bound on the classes, so either route gives
    // a script the result of the same C++ call.
    module.Library("OrvoFramework.LuaHelper")
        .Function("GetGameTownSceneControl", Town::GetInst)
        .Function("GetGameTownShaderControl", GameTownShaderControl::GetInst);
}

// Static initialisation only passes BindTown on; the order inside it does not depend on when other
// files are initialised.
const RegisterBinding kTownBinding(BindTown);

}  // namespace
