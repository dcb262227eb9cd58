/*
 * Supplies the overlay and panel actions that start-up, reset and the bundle layer call through
 * hooks.
 */
#include "app/panel_wiring.h"

#include "core/bundles/bundle_hooks.h"
#include "core/host_wiring.h"
#include "core/ui/overlays/ui_fade_in_out_manager.h"
#include "core/ui/overlays/ui_message_box_manager.h"
#include "core/ui/overlays/ui_waiting_panel_manager.h"
#include "core/ui/panel_manager.h"
#include "core/ui/ui_hooks.h"

namespace {

void PrepareWaitingOverlay() {
    const auto overlay = UI_Waiting_Panel_Manager::GetInstance();
    // Silent mode is only ever turned on here. IsInReview is filled by WireLaunch, which runs
    // after WirePanels, so this must not be called during wiring.
    if (UIHooks::Get().IsInReview()) overlay->SetForceSilentMode(true);
}

void CloseFadeOverlay() {
    if (UI_FadeInOut_Manager::IsExist()) UI_FadeInOut_Manager::GetInst()->CloseUI();
}

void ShowRetryBox(const std::string& text, std::function<void()> onOk) {
    // The callback is copied into the button's handler, which outlives this call. The box closes
    // before `onOk` runs, so a retry that fails at once and shows a new box does not have that one
    // closed. `onOk` must not be empty, or calling it throws.
    UI_MessageBox_Manager::GetInst()->ShowMessageBox_OK("", text, [onOk] {
        UI_MessageBox_Manager::GetInst()->CloseUI();
        onOk();
    });
}

}  // namespace

void WirePanels() {
    HostWiring& host = HostWiring::Get();
    host.PrepareWaitingOverlay = PrepareWaitingOverlay;
    host.CloseFadeOverlay = CloseFadeOverlay;
    host.ClosePanels = OrvoFramework::PanelManager::Clear;
    Single<BundleHooks>().showRetryBox = ShowRetryBox;
}
