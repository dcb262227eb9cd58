/*
 * Exposes the UI layer to scripts: panels, screen adaptation, sorting layers, the waiting overlay,
 * the screen fade and gestures. The classes are bound one group per function, and BindHelpers then
 * adds shortcuts to the LuaHelper library that return the shared instances or switch the reconnect
 * modes. Those shortcuts use the same GetInst and GetInstance functions that the classes offer, so
 * both routes lead scripts to the same objects.
 */
#include "binding/binding.h"
#include "core/framework/app_facade.h"
#include "core/input/gestures_for_lua.h"
#include "core/input/input_manager.h"
#include "core/ui/adaptation/ui_screen_adapter.h"
#include "core/ui/overlays/ui_fade_in_out_manager.h"
#include "core/ui/overlays/ui_waiting_panel_manager.h"
#include "core/ui/panel_manager.h"
#include "core/ui/sorting_layer_controller.h"
#include "core/util.h"
#include "platform/render/cameras/camera.h"

using namespace engine;
using OrvoFramework::PanelManager;

namespace {

// The defaults fill parameters from the end: CreatePanel needs only a name, and its function and
// table become null when left out. Pick selects the CreatePanel overload by its parameter types,
// and the lambda fixes ClosePanelUI to the form that takes just the panel object.
void BindPanels(script::Module& module) {
    module.Class<PanelManager, Component>("OrvoFramework.PanelManager")
        .Function("GetInst", PanelManager::GetInst)
        .Defaults(nullptr)
        .Function("CreatePanel", Pick<const std::string&, LuaFunction, LuaTable>(PanelManager::CreatePanel))
        .Defaults(nullptr, nullptr)
        .Function("ClosePanelUI", [](const Ref<GameObject>& panel) { PanelManager::ClosePanelUI(panel); });
    // These two components have no Constructor entry, so scripts can use an existing one but
    // cannot build one through its class.
    module.Class<UIScreenAdapter, Component>("UIScreenAdapter").Method("AdaptScreen", &UIScreenAdapter::AdaptScreen);
    module.Class<SortingLayerController, Component>("SortingLayerController")
        .Method("SetLayerSelf", &SortingLayerController::SetLayerSelf);
}

// The default delay applies to ShowUI alone, because Defaults refers to the entry above it; HideUI
// has to be given all its arguments. _netConnectingState is a plain field, so a script's write
// goes straight into the overlay without passing through a method.
void BindWaitingOverlay(script::Module& module) {
    using Waiting = UI_Waiting_Panel_Manager;
    module.Enum<FloatType>("FloatType");
    module.Class<Waiting>("UI_Waiting_Panel_Manager")
        .Constructor<>()
        .Function("GetInstance", Waiting::GetInstance)
        .Method("ShowImageBG", &Waiting::ShowImageBG)
        .Method("SetSilentMode", &Waiting::SetSilentMode)
        .Method("SetForceSilentMode", &Waiting::SetForceSilentMode)
        .Method("ShowUI", &Waiting::ShowUI)
        .Defaults(Waiting::default_delay)
        .Method("HideUI", &Waiting::HideUI)
        .Method("ClearState", &Waiting::ClearState)
        .Method("CheckAndHideFloatUI", &Waiting::CheckAndHideFloatUI)
        .Method("ClosedUI", &Waiting::ClosedUI)
        .Field("_netConnectingState", &Waiting::_netConnectingState);
}

// FadeIn and FadeOut each carry their own pair of null defaults. One Defaults call does not cover
// both, so a change to the optional parameters of one fade leaves the other as it was.
void BindScreenFade(script::Module& module) {
    using Fade = UI_FadeInOut_Manager;
    module.Class<Fade>("UI_FadeInOut_Manager")
        .Constructor<>()
        .Function("GetInst", Fade::GetInst)
        .Function("IsExist", Fade::IsExist)
        .Method("CloseUI", &Fade::CloseUI)
        .Method("FadeIn", &Fade::FadeIn)
        .Defaults(nullptr, nullptr)
        .Method("FadeOut", &Fade::FadeOut)
        .Defaults(nullptr, nullptr);
}

void BindGestures(script::Module& module) {
    module.Class<GesturesForLua>("GesturesForLua")
        .Constructor<>()
        .Function("AddClick", GesturesForLua::AddClick)
        .Function("SetMainCamera", GesturesForLua::SetMainCamera)
        .Function("RemoveClick", GesturesForLua::RemoveClick);
}

// This manager is fetched from the facade by its registered name, unlike the panel manager, which
// has its own GetInst. It must have been added under ManagerName::UserInput for scripts to get it.
Ref<OrvoFramework::InputManager> GetInputManager() {
    return AppFacade::Instance().GetManager<OrvoFramework::InputManager>(OrvoFramework::ManagerName::UserInput);
}

// Sets the overlay's ordinary silent mode and logs the new value. The forced mode below is a
// separate setting on the same instance, so switching one off does not call the other's setter.
void SetReconnectSilentModel(bool silent) {
    UI_Waiting_Panel_Manager::GetInstance()->SetSilentMode(silent);
    Log::Info("设置重连静默模式{0}", silent);
}

void SetReconnectForceSilentModel(bool silent) {
    UI_Waiting_Panel_Manager::GetInstance()->SetForceSilentMode(silent);
}

// The library name repeats the one in the LuaHelper binding on purpose: scripts see a single
// LuaHelper, while the functions stand beside the classes they return.
void BindHelpers(script::Module& module) {
    module.Library("OrvoFramework.LuaHelper")
        .Function("GetPanelManager", [] { return PanelManager::GetInst(); })
        .Function("GetInputManager", GetInputManager)
        .Function("GetFadeInOutControl", UI_FadeInOut_Manager::GetInst)
        .Function("GetNetConnectingControl", UI_Waiting_Panel_Manager::GetInstance)
        .Function("SetReconnectSilentModel", SetReconnectSilentModel)
        .Function("SetReconnectForceSilentModel", SetReconnectForceSilentModel);
    // Util is extended here and not declared, since the rest of it is bound elsewhere. The
    // function comes from PanelManager, which supplies the UI camera.
    module.Extend<OrvoFramework::Util>().Function("GetUICamera", PanelManager::UICamera);
}

const RegisterBinding kHelpersBinding(BindHelpers);
const RegisterBinding kPanelsBinding(BindPanels);
const RegisterBinding kWaitingOverlayBinding(BindWaitingOverlay);
const RegisterBinding kScreenFadeBinding(BindScreenFade);
const RegisterBinding kGesturesBinding(BindGestures);

}  // namespace
