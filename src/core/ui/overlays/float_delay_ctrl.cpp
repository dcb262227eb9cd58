#include "core/ui/overlays/float_delay_ctrl.h"

#include "core/ui/overlays/optional_children.h"
#include "core/util.h"

namespace {

const RegisterComponent<FloatDelayCtrl> kFloatDelayCtrlType("FloatDelayCtrl");

}  // namespace

void FloatDelayCtrl::Describe(Fields<FloatDelayCtrl>& fields) {
    fields.Add("prefab", &FloatDelayCtrl::prefab).Add("effectPos", &FloatDelayCtrl::effectPos);
}

void FloatDelayCtrl::TellScripts(bool isVisible) {
    OrvoFramework::Util::CallMethod("EventManager", "OnGlobalEvent", "OnWaittingPanelVisible", isVisible);
}

void FloatDelayCtrl::OnCreate() {
    ui_NetConnectingObjectBG = FindPart(gameObject(), kBackgroundPath);
    ui_NetConnectingObjectButtonCover = FindPart(gameObject(), kCoverPath);
    holdText = FindPart(ui_NetConnectingObjectBG, "Image/Text");
    dotEffect = FindPart(ui_NetConnectingObjectBG, "Image/Node_Effect");
    CreateEffect();
}

void FloatDelayCtrl::CreateEffect() {
    if (mEffectGo || !prefab || !ui_NetConnectingObjectBG) return;
    mEffectGo = engine::Instantiate(*prefab, ui_NetConnectingObjectBG->transform());
    if (!mEffectGo) return;
    mEffectGo->SetName(prefab->GetName());
    mEffectGo->transform().SetLocalPosition(effectPos);
    mEffectGo->SetActive(true);
}

void FloatDelayCtrl::StartTimeCounter(float delayTime, bool isHideText) {
    StartRoutine(TimeDelay(delayTime, isHideText));
}

Routine FloatDelayCtrl::TimeDelay(float delayTime, bool isHideText) {
    co_await WaitForSeconds(delayTime);
    TellScripts(true);
    if (!gameObject().IsActiveSelf()) co_return;  // a script has answered by hiding the overlay

    SetActiveIfPresent(ui_NetConnectingObjectBG, true);
    SetActiveIfPresent(ui_NetConnectingObjectButtonCover, true);
    SetActiveIfPresent(holdText, !isHideText);
    SetActiveIfPresent(dotEffect, !isHideText);
}
