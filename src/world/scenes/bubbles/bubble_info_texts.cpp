// A bubble's title and message, and its gray state.
#include "core/ui/tools/ui_tools.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/shadow.h"
#include "platform/ui/text/text.h"
#include "services/language/language_service.h"
#include "world/scenes/bubbles/bubble_info.h"

using namespace engine;

namespace {

constexpr float kDarkLevel = 69.0F / 255;
constexpr Color kDarkTitle = {kDarkLevel, kDarkLevel, kDarkLevel, 1};
constexpr const char* kGrayBackground = "Material/GameTownTitleGray";

// An empty text hides the label and leaves its old wording in place, unseen.
void ShowOrHide(Text& label, const std::string& text) {
    label.gameObject().SetActive(!text.empty());
    if (!text.empty()) label.SetText(text);
}

}  // namespace

void BubbleInfo::SetText(const std::string& title, const std::string& message) {
    m_Title = title;
    m_Message = message;
    RefreshTexts();
}

// An ID above zero wins over the stored string: each refresh looks the text up again and
// overwrites what SetText gave. With 0 or less the string stays.
void BubbleInfo::SetTextID(int titleId, int messageId) {
    m_TitleId = titleId;
    m_MessageId = messageId;
    RefreshTexts();
}

void BubbleInfo::SetTitleGray(bool gray) {
    if (std::exchange(m_WantsGray, gray) != gray) RefreshTexts();
}

void BubbleInfo::SetTextTitle(const Ref<Text>& text) {
    m_TextTitle = text;
    m_TitleOutline = nullptr;
    m_TitleShadow = nullptr;
    if (!text) return;
    m_TitleOutline = text->GetComponent<Outline>();
    // An outline is itself a kind of shadow and turns up in this list, so it is skipped to find
    // the first plain one.
    for (const Ref<Shadow>& shadow : text->gameObject().GetComponents<Shadow>()) {
        if (!m_TitleShadow && shadow != m_TitleOutline) m_TitleShadow = shadow;
    }
}

void BubbleInfo::RefreshTexts() {
    // Without a root the values are only stored; m_IsGray then still differs from m_WantsGray, and
    // a later refresh catches up.
    if (!m_UIRootObj) return;
    // Gray comes before the title: it may switch ImageBG on, which an empty title must hide again,
    // and RefreshTitle reads the new m_IsGray.
    if (m_IsGray != m_WantsGray) ApplyGray();
    RefreshTitle();
    RefreshMessage();
}

void BubbleInfo::ApplyGray() {
    m_IsGray = m_WantsGray;
    if (ImageBG && ImageBGGray) {
        ImageBG->gameObject().SetActive(!m_IsGray);
        ImageBGGray->gameObject().SetActive(m_IsGray);
    } else if (ImageBG) {
        if (m_TextTitle) m_TextTitle->SetColor(kDarkTitle);
        UITools::SetGrayImageType(ImageBG, m_IsGray, kGrayBackground);
    }
    if (m_TitleOutline && m_TitleShadow) {
        m_TitleOutline->SetEnabled(!m_IsGray);
        m_TitleShadow->SetEnabled(!m_IsGray);
    }
    if (ImageIcon) UITools::SetGrayImageType(ImageIcon, m_IsGray);
}

void BubbleInfo::RefreshTitle() {
    if (m_TitleId > 0) m_Title = LanguageService::Instance()->GetFromFile(TitleType, m_TitleId);
    if (!m_TextTitle) return;
    ShowOrHide(*m_TextTitle, m_Title);
    if (m_Title.empty()) {
        // Only a background that was showing is remembered, so one that was already hidden for
        // another reason is not brought back when a title returns.
        if (ImageBG && ImageBG->gameObject().IsActiveSelf()) m_HiddenBackground = ImageBG->gameObject();
        if (m_HiddenBackground) m_HiddenBackground->SetActive(false);
        return;
    }
    const Ref<GameObject> hidden = std::exchange(m_HiddenBackground, nullptr);
    // While the gray picture stands in for ImageBG, showing ImageBG again would put both on
    // screen.
    const bool isReplacedByGray = m_IsGray && ImageBGGray;
    if (hidden && !isReplacedByGray) hidden->SetActive(true);
    if (!m_IsGray && EBubbleType == BUBBLE_CUSTOM) m_TextTitle->SetColor(Color::White());
}

void BubbleInfo::RefreshMessage() {
    if (m_MessageId > 0) m_Message = LanguageService::Instance()->GetFromFile(TextType::INTERFACE, m_MessageId);
    if (m_TextMessage) ShowOrHide(*m_TextMessage, m_Message);
}
