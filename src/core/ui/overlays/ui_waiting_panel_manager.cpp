/*
 * Shows or hides one overlay according to two counters, one for normal waits and one for
 * reconnects. ShowUI and HideUI move the counters, and ShowUI also asks the two silent modes
 * before it starts the overlay. ShowFloatUI begins the delayed reveal, and HideFloatUI switches
 * the panel off again. Counting goes on while silent, so the overlay can return when silence ends.
 */
#include "core/ui/overlays/ui_waiting_panel_manager.h"

#include "core/ui/overlays/float_delay_ctrl.h"
#include "core/ui/overlays/optional_children.h"
#include "core/ui/panel_manager.h"

using OrvoFramework::PanelManager;

std::shared_ptr<UI_Waiting_Panel_Manager> UI_Waiting_Panel_Manager::m_instance;
const engine::ClassState UI_Waiting_Panel_Manager::kClassState(m_instance);

std::shared_ptr<UI_Waiting_Panel_Manager> UI_Waiting_Panel_Manager::GetInstance() {
    if (m_instance) return m_instance;
    const auto manager = std::make_shared<UI_Waiting_Panel_Manager>();
    m_instance = manager;
    manager->Init();
    return manager;
}

void UI_Waiting_Panel_Manager::Init() {
    PanelManager::CreatePanel("UI_NetConnecting_Panel", [asker = weak_from_this()](const Ref<GameObject>& panel) {
        // A manager closed during the load leaves its panel to arrive late; it is closed here,
        // even if a newer manager has taken over.
        const bool isDropped = !m_instance || m_instance != asker.lock();
        if (isDropped) return PanelManager::ClosePanelUI(panel);
        m_instance->OnPanelLoaded(panel);
    });
}

void UI_Waiting_Panel_Manager::OnPanelLoaded(const Ref<GameObject>& panel) {
    isLoadComplete = true;
    UI_NetConnectingObject = panel;
    UI_NetConnectingObjectBG = FindPart(panel, FloatDelayCtrl::kBackgroundPath);
    UI_NetConnectingObjectButtonCover = FindPart(panel, FloatDelayCtrl::kCoverPath);
    // PanelManager delivers the panel active, so it is hidden until a request comes.
    Deactivate();
}

void UI_Waiting_Panel_Manager::ShowUI(FloatType type, float delay) {
    if (!isLoadComplete) return;
    SetActiveIfPresent(UI_NetConnectingObjectButtonCover, true);
    if (type == FloatType::NORMALWAITTING) {
        ++normal_count;
        // A normal wait during a reconnect is only counted, so the reconnect's text stays up.
        if (normal_count >= 1 && reconnect_count <= 0 && !IsSilent()) ShowFloatUI(delay, true);
    } else if (type == FloatType::NETCONNECTING) {
        ++reconnect_count;
        if (reconnect_count >= 1 && !IsSilent()) ShowFloatUI(delay, false);
    }
}

void UI_Waiting_Panel_Manager::HideUI(FloatType type) {
    if (type == FloatType::NORMALWAITTING) {
        --normal_count;
        if (normal_count > 0 || reconnect_count > 0) return;
        normal_count = 0;
        HideFloatUI();
    } else if (type == FloatType::NETCONNECTING) {
        --reconnect_count;
        if (reconnect_count > 0) return;
        // An extra hide takes the count from 0 to -1; set back to 0, the next reconnect counts to
        // 1 as usual.
        reconnect_count = 0;
        // With one wait of each kind, the reconnect's end leaves 0 and 1, and the overlay starts
        // again without the text.
        if (normal_count >= 1) return ShowFloatUI(default_delay, true);
        HideFloatUI();
    }
}

void UI_Waiting_Panel_Manager::ShowImageBG() {
    SetActiveIfPresent(UI_NetConnectingObject, true);
    SetActiveIfPresent(UI_NetConnectingObjectButtonCover, true);
}

void UI_Waiting_Panel_Manager::SetSilentMode(bool silent) {
    if (!isLoadComplete || silent == silent_mode) return;
    silent_mode = silent;
    if (reconnect_count <= 0) return;
    if (silent) return HideFloatUI();
    ShowFloatUI(default_delay, false);
}

void UI_Waiting_Panel_Manager::SetForceSilentMode(bool silent) {
    if (silent == force_slient_mode) return;
    // Stored even before the panel has loaded, unlike the other mode, so later ShowUI calls find
    // it set.
    force_slient_mode = silent;
    if (silent) return HideFloatUI();
    if (normal_count > 0 || reconnect_count > 0) ShowFloatUI(default_delay, reconnect_count <= 0);
}

void UI_Waiting_Panel_Manager::ClearState() {
    normal_count = 0;
    reconnect_count = 0;
}

void UI_Waiting_Panel_Manager::CheckAndHideFloatUI() {
    // A block set by ShowImageBG alone counts nothing and so survives this call.
    if (normal_count <= 0 && reconnect_count <= 0) return;
    ClearState();
    HideFloatUI();
}

void UI_Waiting_Panel_Manager::ShowFloatUI(float delay, bool isHideText) {
    if (!UI_NetConnectingObject) return;
    UI_NetConnectingObject->SetActive(true);
    UI_NetConnectingObject->GetOrAddComponent<FloatDelayCtrl>()->StartTimeCounter(delay, isHideText);
    _netConnectingState = NetConnectingState::SHOW;
}

void UI_Waiting_Panel_Manager::HideFloatUI() {
    if (!UI_NetConnectingObject || !UI_NetConnectingObjectButtonCover || !UI_NetConnectingObjectBG) return;
    FloatDelayCtrl::TellScripts(false);
    _netConnectingState = NetConnectingState::HIDE;
    // This also cancels a reveal that still waits: with a delay of 0.5, a lone request answered
    // after 0.2 never shows the overlay.
    Deactivate();
}

void UI_Waiting_Panel_Manager::Deactivate() {
    SetActiveIfPresent(UI_NetConnectingObject, false);
    SetActiveIfPresent(UI_NetConnectingObjectButtonCover, false);
    SetActiveIfPresent(UI_NetConnectingObjectBG, false);
}

void UI_Waiting_Panel_Manager::ClosedUI() {
    _netConnectingState = NetConnectingState::HIDE;
    // Null while the panel still loads, which ClosePanelUI ignores; Init's callback closes the
    // panel when it arrives.
    PanelManager::ClosePanelUI(std::exchange(UI_NetConnectingObject, nullptr));
    if (m_instance.get() == this) m_instance = nullptr;
}
