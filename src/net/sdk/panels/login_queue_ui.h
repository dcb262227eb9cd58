#pragma once

#include "net/sdk/panels/ui_login_queue_panel_update.h"

/// Opens, fills and closes the queue panel, which may take frames to load.
class LoginQueueUI {
public:
    using ButtonAction = UI_LoginQueue_Panel_Update::ButtonAction;

    static LoginQueueUI& Instance() { return Single<LoginQueueUI>(); }

    void ShowLoginQueueUI(const std::string& _sContentStr, ButtonAction _kFunc);
    void UpdateContent(const std::string& _sContentStr);
    /// A panel that is still loading is closed when it arrives.
    void CloseNoticeUI();

private:
    struct Request {
        std::string content;
        ButtonAction action;
    };

    bool HasPanel() const { return m_UI_Ctrl && m_UI_Ctrl->IsOpen(); }
    void OnPanelCreated(const Ref<GameObject>& panel);

    Ref<UI_LoginQueue_Panel_Update> m_UI_Ctrl;
    std::optional<Request> m_Wanted;  // what the loading panel is to show
};
