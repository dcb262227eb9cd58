#include "net/sdk/panels/login_queue_ui.h"

#include "core/ui/panel_manager.h"

using OrvoFramework::PanelManager;

void LoginQueueUI::ShowLoginQueueUI(const std::string& _sContentStr, ButtonAction _kFunc) {
    if (HasPanel()) return m_UI_Ctrl->ShowContent(_sContentStr, std::move(_kFunc));
    m_Wanted = {_sContentStr, std::move(_kFunc)};
    PanelManager::CreatePanel("UI_LoginQueue_Panel",
                              [](const Ref<GameObject>& panel) { Instance().OnPanelCreated(panel); });
}

void LoginQueueUI::OnPanelCreated(const Ref<GameObject>& panel) {
    std::optional<Request> wanted = std::exchange(m_Wanted, std::nullopt);
    if (!wanted) return PanelManager::ClosePanelUI(panel);
    m_UI_Ctrl = panel->GetComponent<UI_LoginQueue_Panel_Update>();
    if (m_UI_Ctrl) m_UI_Ctrl->ShowContent(wanted->content, std::move(wanted->action));
}

void LoginQueueUI::UpdateContent(const std::string& _sContentStr) {
    if (HasPanel()) m_UI_Ctrl->UpdateContent(_sContentStr);
}

void LoginQueueUI::CloseNoticeUI() {
    m_Wanted.reset();
    if (HasPanel()) m_UI_Ctrl->CloseUI();
}
