#include "net/sdk/panels/ui_login_notice_panel_update.h"

#include "platform/os/device.h"
#include "platform/ui/rect/rect_transform.h"
#include "widgets/lists/ui_diff_size_warp_content.h"
#include "widgets/texts/text_pic.h"

using namespace engine;
using Panel = UI_LoginNotice_Panel_Update;

namespace {

constexpr std::string_view m_kSplitStrs = "\n|";

const RegisterComponent<Panel> kNoticePanelType("UI_LoginNotice_Panel_Update");

std::vector<std::string> SplitIntoPieces(std::string_view content) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < content.size();) {
        const size_t end = std::min(content.find(m_kSplitStrs, start), content.size());
        if (end > start) pieces.emplace_back(content.substr(start, end - start));
        start = end + m_kSplitStrs.size();
    }
    return pieces;
}

/// Does nothing for a text without links.
Connection OpenLinksOf(const Ref<Text>& text, const void* key) {
    auto* const linked = dynamic_cast<TextPic*>(text.Get());
    if (!linked) return {};
    linked->onHrefClick().Disconnect(key);
    return linked->onHrefClick().Connect([](const std::string& url) { Device::Get().OpenUrl(url); }, key);
}

}  // namespace

void Panel::Describe(Fields<Panel>& fields) {
    fields.Include<NoticePanel>().Add("m_ContentWarp", &Panel::m_ContentWarp);
}

void Panel::OnCreate() {
    if (!m_ContentWarp) return;
    m_ContentWarp->onInitializeItem = [self = Ref(this)](const Ref<GameObject>& item, int index) {
        self->FillItem(item, index);
    };
}

void Panel::OnEnabled() {
    m_LinkClicks = OpenLinksOf(m_TextContent, this);
}

void Panel::ShowContent(const std::string& content) {
    m_TextContent->gameObject().SetActive(!m_ContentWarp);
    if (!m_ContentWarp) return m_TextContent->SetText(content);

    m_ContentWarp->ClearItems();
    m_SplitedContents = SplitIntoPieces(content);
    // The hidden text measures each piece.
    const float width = RectTransform::Of(m_TextContent->gameObject()).GetRect().width;
    for (size_t i = 0; i < m_SplitedContents.size(); ++i) {
        m_TextContent->SetText(m_SplitedContents[i]);
        m_ContentWarp->AddItem(static_cast<int>(i), {width, m_TextContent->GetPreferredHeight()});
    }
}

void Panel::FillItem(const Ref<GameObject>& item, int index) {
    const Ref<Text> text = item->GetComponentInChildren<Text>(Inactive::Include);
    text->SetText(m_SplitedContents.at(index));
    RectTransform& rect = RectTransform::Of(*item);
    rect.SetSizeDelta({rect.GetSizeDelta().x, text->GetPreferredHeight()});
    OpenLinksOf(text, this);
}
