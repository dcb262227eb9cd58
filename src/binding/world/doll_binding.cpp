/*
 * Gives scripts control of dolls, the models shown in scenes and UI, and of the scene classes
 * around them. BindDolls is the only registered function; it binds DollControl first, then the
 * move controller, then the scene doll base and the class derived from it. Two delegate types are
 * placed in the Runtime library and not on a class, each under one long name.
 */
#include "binding/binding.h"
#include "platform/ui/graphics/raw_image.h"
#include "world/characters/movement/player_move_controller.h"
#include "world/scenes/bases/scene_char_ctrl.h"

namespace {

void BindDollControl(script::Module& module) {
    module.Enum<DollTypeEnum>("DollTypeEnum");
    // The delegate type goes under Runtime, so scripts find it there and not as a member of
    // DollControl.
    module.Library("Runtime").Delegate<DollControl::LoadDone>("Action_DollControl");
    // The three defaults belong to CreateDollAsync, the Function just before them, and not to
    // CreateDoll. A script that omits all three gets false and kDefaultTextureSize twice; one that
    // gives the flag and the first size still gets kDefaultTextureSize for the second. The
    // SetLayerID overloads take one argument each, an int or a string, so only its type tells them
    // apart. Properties such as ActorCtrl and ModelObj have no setter; scripts change the model
    // through methods.
    module.Class<DollControl, Component>("DollControl")
        .Function("CreateDoll", DollControl::CreateDoll)
        .Function("CreateDollAsync", DollControl::CreateDollAsync)
        .Defaults(false, DollControl::kDefaultTextureSize, DollControl::kDefaultTextureSize)
        .Function("ReDoReleaseResource", DollControl::ReDoReleaseResource)
        .Method("SetLayerID", Pick<int>(&DollControl::SetLayerID))
        .Method("SetLayerID", Pick<const std::string&>(&DollControl::SetLayerID))
        .Method("SetActorCtrl", &DollControl::SetActorCtrl)
        .Method("SetRTWidthAndHeight", &DollControl::SetRTWidthAndHeight)
        .Method("TryReCreateDoll", &DollControl::TryReCreateDoll)
        .Method("SetImageRT", &DollControl::SetImageRT)
        .Method("SetPosOffset", &DollControl::SetPosOffset)
        .Method("SetPosRotScale", &DollControl::SetPosRotScale)
        .Method("SetRot", &DollControl::SetRot)
        .Method("SetPosRot", &DollControl::SetPosRot)
        .Method("SetModelActive", &DollControl::SetModelActive)
        .Method("DeleteModel", &DollControl::DeleteModel)
        .Method("Die", &DollControl::Die)
        .Method("Release", &DollControl::Release)
        .Method("SetCustomCtrlModel", &DollControl::SetCustomCtrlModel)
        .Method("SetBornPos", &DollControl::SetBornPos)
        .Method("OnDestroy", &DollControl::OnDestroy)
        .Field("DollType", &DollControl::DollType)
        .Field("IsUpdate", &DollControl::IsUpdate)
        .Field("ModelScale", &DollControl::ModelScale)
        .Field("HPOffsetY", &DollControl::HPOffsetY)
        .Field("IsUIShow", &DollControl::IsUIShow)
        .Field("m_imageRT", &DollControl::m_imageRT)
        .Field("IsCustomCtrlModel", &DollControl::IsCustomCtrlModel)
        .Field("ModelName", &DollControl::ModelName)
        .Property("ActorCtrl", &DollControl::GetActorCtrl)
        .Property("AniCtrl", &DollControl::GetAniCtrl)
        .Property("ModelObj", &DollControl::GetModelObj)
        .Property("DollObj", &DollControl::GetDollObj)
        .Property("NavAgent", &DollControl::GetNavAgent)
        .Property("TextureRTObj", &DollControl::GetTextureRTObj)
        .Property("IsDie", &DollControl::IsDie);
}

void BindDolls(script::Module& module) {
    BindDollControl(module);
    // Runtime is named a second time here, after BindDollControl, so this call has to add to the
    // library and not start it afresh. The name spells out the parameter types with underscores,
    // since dots could not be part of one identifier; it has to be kept in step with MoveFunc by
    // hand.
    module.Library("Runtime").Delegate<PlayerMoveController::MoveFunc>(
        "Action_PlayerMoveController_OrvoEngine_Vector3_OrvoEngine_GameObject");
    module.Class<PlayerMoveController, Component>("PlayerMoveController")
        .Method("StopWalkAni", &PlayerMoveController::StopWalkAni);

    // Bound before SceneCharCtrl, which names it as its base. The callback setters are therefore
    // listed once and serve both classes.
    module.Class<SceneDollBase, Component>("SceneDollBase")
        .Method("ReleaseAll", &SceneDollBase::ReleaseAll)
        .Method("SetDelayTimeCallback", &SceneDollBase::SetDelayTimeCallback)
        .Method("SetCDTimeCallback", &SceneDollBase::SetCDTimeCallback)
        .Method("SetCDTimeCallbackWithDelay", &SceneDollBase::SetCDTimeCallbackWithDelay);

    // Only what a character adds is listed: the bubble calls, the quick chat, Clear and the bubble
    // offset.
    module.Class<SceneCharCtrl, SceneDollBase>("SceneCharCtrl")
        .Method("Clear", &SceneCharCtrl::Clear)
        .Method("GetBubbleInfo", &SceneCharCtrl::GetBubbleInfo)
        .Method("RemoveBubbleInfo", &SceneCharCtrl::RemoveBubbleInfo)
        .Method("ShowPlayerQuickChat", &SceneCharCtrl::ShowPlayerQuickChat)
        .Field("BubbleUIOffset", &SceneCharCtrl::BubbleUIOffset);
}

// One registration for the whole group keeps the order inside BindDolls, which separate constants
// in several files could not promise.
const RegisterBinding kDollBinding(BindDolls);

}  // namespace
