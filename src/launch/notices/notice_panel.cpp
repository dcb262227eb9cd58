/*
 * Fills the notice panel and reacts to its button. `ShowByNoticeInfo` settles which texts and
 * address apply and hands them to `ShowByCustom`, which writes them to the widgets and stores the
 * action, address and closing flag. A click reaches `OnButton`, which reads that stored state.
 */
#include "launch/notices/notice_panel.h"

#include "core/ui/bridge/lua_behaviour.h"
#include "core/ui/panel_manager.h"
#include "core/ui/shown_text.h"
#include "launch/client.h"
#include "launch/config/server_list_config.h"
#include "launch/string_const.h"
#include "platform/os/device.h"
#include "platform/ui/text/text.h"

using namespace engine;
using namespace OrvoFramework;
using Key = NoticeInfoValueEnum;

namespace {

const RegisterComponent<NoticePanel> kNoticePanelType("NoticePanel");

}  // namespace

void NoticePanel::Describe(Fields<NoticePanel>& fields) {
    fields.Add("m_TextTitle", &NoticePanel::m_TextTitle)
        .Add("m_TextContent", &NoticePanel::m_TextContent)
        .Add("m_TextBtn", &NoticePanel::m_TextBtn)
        .Add("m_ButtonGoto", &NoticePanel::m_ButtonGoto);
}

std::string NoticePanel::DescribeForcedUpdate() {
    const ServerListConfig& servers = ServerListConfig::Instance();
    return Format(StringConst::GetText(StringConst::kForceUpdateContent), Client::Version,
                  servers.GetServerMinVersoin(), servers.GetServerMaxVersoin());
}

void NoticePanel::ShowByNoticeInfo(const NoticeInfo& _kInfo, ButtonAction _kFunc, const std::string& _sBtnStr,
                                   const std::string& _sBtnUrl) {
    // Set before `ShowByCustom` runs, so an overriding `ShowContent` can already tell which type
    // it is drawing.
    m_eShowType = _kInfo.GetType();
    std::string title = _kInfo.GetString(Key::title);
    std::string content = _kInfo.GetString(Key::content);
    std::string label = _sBtnStr.empty() ? _kInfo.GetString(Key::btntext) : _sBtnStr;
    // A forced update uses the built-in texts unless the notice sets "stringconst" to something
    // other than 0; a missing key also reads as 0. The built-in label replaces even the one the
    // caller passed, while the address below is still chosen as usual.
    if (m_eShowType == NoticeInfoType::ForceUpdateNotice && _kInfo.GetInt(Key::stringconst) == 0) {
        title = StringConst::GetText(StringConst::kForceUpdateTitle);
        content = DescribeForcedUpdate();
        label = StringConst::GetText(StringConst::kForceUpdateButton);
    }
    const std::string url = _sBtnUrl.empty() ? _kInfo.GetString(Key::url) : _sBtnUrl;
    ShowByCustom(title, content, label, url, std::move(_kFunc), _kInfo.GetInt(Key::skip) != 0);
}

void NoticePanel::ShowByCustom(const std::string& _sTitle, const std::string& _sContent, const std::string& _sBtnStr,
                               const std::string& _sBtnUrl, ButtonAction _kFunc, bool _bSkip) {
    constexpr std::string_view kWhere = "a notice";
    ShowContent(ShownText(_sContent, kWhere));
    m_TextTitle->SetText(ShownText(_sTitle, kWhere));
    m_TextBtn->SetText(ShownText(_sBtnStr, kWhere));
    // Without a label the button is hidden, and the action or address cannot be reached through
    // it.
    m_ButtonGoto->SetActive(!_sBtnStr.empty());
    m_sBtnUrl = _sBtnUrl;
    m_Action = std::move(_kFunc);
    m_bSkip = _bSkip;

    Ref<LuaBehaviour> clicks = GetComponent<LuaBehaviour>();
    if (!clicks) clicks = m_ButtonGoto->GetOrAddComponent<LuaBehaviour>();
    // The handler holds no notice data. It calls `OnButton`, which looks at the members at click
    // time, so a refilled panel acts on its latest content.
    clicks->AddClick(m_ButtonGoto, [self = Ref(this)](const Ref<GameObject>&) { self->OnButton(); });
}

void NoticePanel::ShowContent(const std::string& content) {
    m_TextContent->SetText(content);
}

void NoticePanel::OnButton() {
    // The action may fill this panel anew.
    const ButtonAction action = m_Action;
    // Both copies are taken before the action runs. Refilling assigns `m_Action`, which would
    // replace the function while it executes, and `m_bSkip`, which would let the new notice decide
    // whether this click closes the panel.
    const bool closes = m_bSkip;
    if (action) {
        action(m_ButtonGoto);
    } else if (!m_sBtnUrl.empty()) {
        Device::Get().OpenUrl(m_sBtnUrl);
    }
    if (closes) CloseUI();
}

void NoticePanel::CloseUI() {
    // The exchange sets the flag and returns the old value, so a second call in the same frame
    // does not close the panel again. The flag is not reset here: a closed panel stays closed.
    if (!std::exchange(m_IsClosed, true)) PanelManager::ClosePanelUI(&gameObject(), true);
}
