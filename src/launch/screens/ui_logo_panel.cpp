/*
 * Dresses the splash in two steps: the background when the panel is created, then on its first
 * frame the nodes and the notice that the package's logo type selects. `m_Instance` is set on
 * creation and cleared on closing, which is how the update screen learns whether a splash still
 * covers it and gets hold of it to close it.
 */
#include "launch/screens/ui_logo_panel.h"

#include "core/ui/panel_manager.h"
#include "core/ui/tools/ui_tools.h"
#include "launch/client.h"
#include "launch/package/package_custom_cfg_mgr.h"
#include "platform/base/strings.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"

using namespace engine;

namespace {

const RegisterComponent<UI_Logo_Panel> kLogoPanelType("UI_Logo_Panel");

/// Any other type shows the first logo and the notice line.
enum SplashType { kBackgroundOnly = 1, kSecondLogoAndNotice, kSecondLogo, kWaitingText };

}  // namespace

Ref<UI_Logo_Panel> UI_Logo_Panel::m_Instance;
const ClassState UI_Logo_Panel::kClassState(m_Instance);

void UI_Logo_Panel::Describe(Fields<UI_Logo_Panel>& fields) {
    fields.Add("m_imgBg", &UI_Logo_Panel::m_imgBg)
        .Add("m_NodeType1", &UI_Logo_Panel::m_NodeType1)
        .Add("m_NodeType2", &UI_Logo_Panel::m_NodeType2)
        .Add("m_TextInfoB", &UI_Logo_Panel::m_TextInfoB)
        .Add("wait_Text", &UI_Logo_Panel::wait_Text);
}

void UI_Logo_Panel::OnCreate() {
    m_Instance = this;
    if (m_imgBg) ShowBackground();
}

void UI_Logo_Panel::ShowBackground() {
    // White leaves a sprite's own colours untinted, so it is set before either source supplies a
    // picture.
    m_imgBg->SetColor(Color::White());
    // The package's own picture wins; the atlas in the settings is only read when there is none.
    if (PackageCustomSystem::PackageCustomCfgMgr::GetInst().SetSplashBGImage(m_imgBg)) return;

    const ResClientConfig& settings = Client::ResourceClientInfo();
    const std::string atlas = settings.SplashBgAtlas.value_or("");
    if (atlas.empty()) {
        // Without a sprite the image is a plain area of its colour, so black must replace the
        // white set above.
        m_imgBg->SetColor(Color::Black());
        m_imgBg->SetSprite(nullptr);
    } else {
        UITools::SetImageSpriteFromResources(m_imgBg, atlas, settings.SplashBgSpriteIndex);
    }
}

void UI_Logo_Panel::OnFirstFrame() {
    const int type = Client::LogoType();
    // Types 0 and 5 both count as default. Type 1 turns off all four nodes below, type 2 shows the
    // second logo with the notice, type 3 that logo alone, and type 4 only the waiting text.
    const bool isDefault = type < kBackgroundOnly || type > kWaitingText;
    m_NodeType1->SetActive(isDefault);
    m_NodeType2->SetActive(type == kSecondLogoAndNotice || type == kSecondLogo);
    m_TextInfoB->gameObject().SetActive(isDefault || type == kSecondLogoAndNotice);
    wait_Text->SetActive(type == kWaitingText);

    const std::string text = Client::LogoText();
    // The text carries a line break as a backslash and an "n", which become a real one here. An
    // empty text keeps what the template shows.
    if (!text.empty()) m_TextInfoB->SetText(ReplaceAll(text, "\\n", "\n"));
    Log::Info("Splash show: type:{0},text:{1},Channel_id:{2}", type, text, Client::ChannelToLocateGroup);
}

void UI_Logo_Panel::CloseUI() {
    // Cleared before the panel is closed, so `GetInst` reports no splash from this point on.
    m_Instance = nullptr;
    OrvoFramework::PanelManager::ClosePanelUI(&gameObject(), true);
}
