/*
 * Registers the classes that show, turn, tap and drag models, all in one function that a static
 * object hands to RegisterBinding. Members are passed through unchanged except where the script
 * signature differs from the C++ one, and there a lambda adapts the call. Scripts can reach
 * ShowCharacterModel by its own GetInst or by the helper library.
 */
#include "binding/binding.h"
#include "world/characters/display/model_drag_ctrl.h"
#include "world/characters/display/show_character_model.h"
#include "world/characters/display/show_ui_model_base.h"
#include "world/characters/display/vorlink_rotate_controller.h"
#include "world/characters/display/vorlink_tap_controller.h"

namespace {

void BindModelDisplay(script::Module& module) {
    module.Class<ShowCharacterModel>("ShowCharacterModel")
        .Constructor<>()
        .Function("GetInst", ShowCharacterModel::GetInst)
        .Method("ShowPlayerModel", &ShowCharacterModel::ShowPlayerModel)
        .Method("HidePlayerModel", &ShowCharacterModel::HidePlayerModel);
    // Binds the same GetInst as the class entry above, so both script calls run the same C++
    // function and a change to its signature affects both.
    module.Library("OrvoFramework.LuaHelper").Function("GetShowCharacterModel", ShowCharacterModel::GetInst);

    // Scripts pass three arguments to CreateLight and the lambda drops the middle one:
    // CreateLight(1, 7, true) becomes CreateLight(1, true). The unused parameter has to stay, or
    // the second script argument would take the place of isRT.
    module.Class<ShowUIModelBase>("ShowUIModelBase")
        .Constructor<>()
        .Function("CreateLight",
                  [](int side, int /*id*/, bool isRT) { return ShowUIModelBase::CreateLight(side, isRT); })
        .Function("GetUICanvasSubTrans", ShowUIModelBase::GetUICanvasSubTrans)
        .StaticField("m_RT_side", &ShowUIModelBase::m_RT_side)
        .StaticProperty("UICanvasObj", ShowUIModelBase::UICanvasObj);

    module.Class<VorlinkRotateController, Component>("VorlinkRotateController")
        .Field("rotateGameObject", &VorlinkRotateController::rotateGameObject)
        .Field("RTTextureObj", &VorlinkRotateController::RTTextureObj)
        .Field("CanUICamera", &VorlinkRotateController::CanUICamera);

    module.Class<VorlinkTapController, Component>("VorlinkTapController")
        .Method("AddClickEvent", &VorlinkTapController::AddClickEvent)
        .Method("ClearClickEvent", &VorlinkTapController::ClearClickEvent)
        .Field("layer", &VorlinkTapController::layer)
        .Field("tapGameObject", &VorlinkTapController::tapGameObject)
        .Field("penetrateUI", &VorlinkTapController::penetrateUI);

    // SetPlane is registered twice because a member pointer carries no default arguments. The
    // lambda takes a point alone and lets C++ fill in the rest; the second entry takes the full
    // parameter list.
    module.Class<ModelDragCtrl, Component>("ModelDragCtrl")
        .Method("Clear", &ModelDragCtrl::Clear)
        .Method("SetPlane", [](ModelDragCtrl& drag, Vector3 point) { drag.SetPlane(point); })
        .Method("SetPlane", &ModelDragCtrl::SetPlane)
        .Field("Target", &ModelDragCtrl::Target)
        .Field("PickTargetLayer", &ModelDragCtrl::PickTargetLayer)
        .Field("SweepLayer", &ModelDragCtrl::SweepLayer)
        .Field("ClickLayer", &ModelDragCtrl::ClickLayer)
        .Field("FstParam", &ModelDragCtrl::FstParam)
        .Field("OnPickTarget", &ModelDragCtrl::OnPickTarget)
        .Field("OnDragEnd", &ModelDragCtrl::OnDragEnd)
        .Field("OnSweepObject", &ModelDragCtrl::OnSweepObject)
        .Field("OnClickObject", &ModelDragCtrl::OnClickObject);
}

const RegisterBinding kModelDisplayBinding(BindModelDisplay);

}  // namespace
