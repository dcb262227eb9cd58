#include "net/sdk/panels/ui_login_queue_panel_update.h"

#include "core/ui/bridge/lua_behaviour.h"
#include "core/ui/panel_manager.h"
#include "platform/ui/text/text.h"

using namespace OrvoFramework;
using Panel = UI_LoginQueue_Panel_Update;

namespace {

const RegisterComponent<Panel> kQueuePanelType("UI_LoginQueue_Panel_Update");

}  // namespace

void Panel::Describe(Fields<Panel>& fields) {
    fields.Add("m_TextContent", &Panel::m_TextContent)
        .Add("m_TextBtn", &Panel::m_TextBtn)
        .Add("m_Btn", &Panel::m_Btn)
        .Method("ButtonClick", &Panel::ButtonClick);
}

void Panel::ShowContent(const std::string& _sContent, ButtonAction _kFunc) {
    UpdateContent(_sContent);
    if (!_kFunc) _kFunc = [self = Ref(this)](const Ref<GameObject>&) { self->CloseUI(); };
    Ref<LuaBehaviour> clicks = GetComponent<LuaBehaviour>();
    if (!clicks) clicks = m_Btn->GetOrAddComponent<LuaBehaviour>();
    clicks->AddClick(m_Btn, std::move(_kFunc));
}

void Panel::UpdateContent(const std::string& _sContent) {
    m_TextContent->SetText(_sContent);
}

void Panel::CloseUI() {
    if (!std::exchange(m_IsClosed, true)) PanelManager::ClosePanelUI(&gameObject(), true);
}
