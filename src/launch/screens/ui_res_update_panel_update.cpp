/*
 * Drives the launch from the first connection to the login panel, and shows its progress.
 * `StartConnectServer` starts one routine that awaits the connection, lays the screen out for the
 * loaded configuration, picks the version to work on, awaits the patch and then asks for the login
 * panel. `m_UI_State` ties the display together: `ChangeState` shows or hides the texts and the
 * bar by it, `SetText` routes its second text by it, and `OnLateFrame` polls the download progress
 * only in one state. A state must therefore be set before the texts meant for it.
 */
#include "launch/screens/ui_res_update_panel_update.h"

#include "core/framework/main.h"
#include "core/ui/bridge/lua_behaviour.h"
#include "core/ui/panel_manager.h"
#include "core/ui/shown_text.h"
#include "launch/config/web_config.h"
#include "launch/launch_hooks.h"
#include "launch/launch_manager.h"
#include "launch/package/package_custom_cfg_mgr.h"
#include "launch/screens/ui_logo_panel.h"
#include "launch/update/bundle_load_manager.h"
#include "launch/update/resource_update_module.h"
#include "platform/base/strings.h"
#include "platform/os/device.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"
#include "platform/ui/ui_tweens.h"

using namespace engine;
using namespace OrvoFramework;
using enum UIResUpdateStateEnum;
using PackageCustomSystem::PackageCustomCfgMgr;
using Module = ResourceUpdateModule;

namespace {

const RegisterComponent<UI_ResUpdate_Panel_Update> kUpdatePanelType("UI_ResUpdate_Panel_Update");

// While connecting, the bar only shows that something is happening.
constexpr float kConnectingValue = 0.9F;
constexpr float kConnectingSeconds = 1;
constexpr float kConnectedSeconds = 0.1F;

/// A social network's page and the other places to download the game from.
constexpr size_t kJumpButtons = 2;

/// On real time, since the game may have been paused when it returned to the launcher.
auto MoveBar(const Ref<Slider>& bar, float value, float seconds) {
    const auto tween = Tweens::SliderValue(bar, value, seconds);
    tween->SetEase(Ease::Linear).SetIgnoreTimeScale(true);
    return tween;
}

}  // namespace

void UI_ResUpdate_Panel_Update::Describe(Fields<UI_ResUpdate_Panel_Update>& fields) {
    using Panel = UI_ResUpdate_Panel_Update;
    fields.Add("m_RootObjs", &Panel::m_RootObjs)
        .Add("m_Image_BG", &Panel::m_Image_BG)
        .Add("m_Logo", &Panel::m_Logo)
        .Add("Text_LoadingDescribe", &Panel::Text_LoadingDescribe)
        .Add("Text_LoadingSpeed", &Panel::Text_LoadingSpeed)
        .Add("Text_LoadingFileName", &Panel::Text_LoadingFileName)
        .Add("Slider_ProcessBar", &Panel::Slider_ProcessBar)
        .Add("m_ObjProcessBar", &Panel::m_ObjProcessBar)
        .Add("wait_Text", &Panel::wait_Text)
        .Add("Button_ResetCache", &Panel::Button_ResetCache)
        .Add("Text_ResetCache", &Panel::Text_ResetCache)
        .Add("Button_Jump", &Panel::Button_Jump)
        .Add("Text_Jump", &Panel::Text_Jump)
        .Add("m_JumpButtonUrl", &Panel::m_JumpButtonUrl)
        .Add("m_TextJumpID", &Panel::m_TextJumpID);
}

void UI_ResUpdate_Panel_Update::OnCreate() {
    Text_ResetCache->SetText(StringConst::GetText(StringConst::kClearCache));
    // The splash covers the first connection. After a return to the launcher there is none.
    SetRootObjState(!UI_Logo_Panel::GetInst() && !Module::ReviewMode);
    wait_Text->SetActive(false);
    for (const Ref<GameObject>& button : Button_Jump) button->SetActive(false);
}

void UI_ResUpdate_Panel_Update::OnFirstFrame() {
    const Ref<LuaBehaviour> clicks = gameObject().GetOrAddComponent<LuaBehaviour>();
    // One handler serves every button; `ButtonFunc` tells them apart by the object clicked.
    const LuaBehaviour::ObjectAction onClick = [self = Ref(this)](const Ref<GameObject>& clicked) {
        self->ButtonFunc(clicked);
    };
    clicks->AddClick(Button_ResetCache, onClick);
    for (const Ref<GameObject>& button : Button_Jump) clicks->AddClick(button, onClick);
}

void UI_ResUpdate_Panel_Update::OnLateFrame() {
    // Only in this state does the bar follow the bundle loader. In the others it keeps the value
    // that a tween or a caller gave it, which polling would overwrite each frame.
    if (m_UI_State == ResUpdating) SetProcessBar(BundleLoadManager::LoadedProcess());
}

void UI_ResUpdate_Panel_Update::StartConnectServer() {
    // Ends an earlier launch, or a patch begun by `StartReDownload`, so that two routines never
    // move the same bar and texts.
    StopAllRoutines();
    StartRoutine(DoConnectServerAndDownload());
}

void UI_ResUpdate_Panel_Update::CloseUI() {
    PanelManager::ClosePanelUI(&gameObject(), true);
}

Routine UI_ResUpdate_Panel_Update::DoConnectServerAndDownload() {
    co_await Connect();
    // Without the group configuration the launch ends here, before any layout or patch; another
    // `StartConnectServer` begins it anew.
    if (!LaunchManager::Instance().IsGetGroupOk) co_return;
    LayOut();

    const bool hasCachedVersion = Module::GetClientVersionType() == ClientVersionNewType::DPathNew;
    // A damaged manifest is downloaded anew, and with it the list that it belongs to.
    if (hasCachedVersion && !Module::LoadDPathABManifestFile()) Module::ChangeClientVersion2ServerNew();
    Module::ReadFileListJsonVerify();

    co_await Download();
    // When a closed-server notice is due, the routine ends without a login panel.
    if (!LaunchManager::Instance().IsShowCloseServerNotice()) co_await ShowLogin();
}

Routine UI_ResUpdate_Panel_Update::Connect() {
    ChangeState(ConnectServer);
    SetText(StringConst::GetText(StringConst::kConnecting));
    SetProcessBar(0);
    const auto rise = MoveBar(Slider_ProcessBar, kConnectingValue, kConnectingSeconds);
    // The bar climbs while the connection is made, and both must finish before it is filled. A
    // connection of 0.2 seconds still waits out the 1 second climb; one of 5 seconds leaves the
    // bar resting at 0.9 for about 4.
    co_await LaunchManager::Instance().Connect();
    // Without this wait, the tween to 0.9 and the one to 1 could pull on the slider together.
    co_await WaitWhile([&] { return rise->IsRunning(); });
    // Not awaited: the routine goes on while the bar fills.
    MoveBar(Slider_ProcessBar, 1, kConnectedSeconds);
}

// Also run by itself from `StartReDownload`, so it must not count on `Connect` or `LayOut` having
// run just before.
Routine UI_ResUpdate_Panel_Update::Download() {
    ChangeState(ResTryUpdate);
    co_await LaunchManager::Instance().Download();
    Main::CreateGameManagerObj();
}

Routine UI_ResUpdate_Panel_Update::ShowLogin() {
    // The login manager may not exist yet when the patch is done, so this waits for it before
    // asking for its panel.
    co_await WaitUntil([] { return LaunchHooks::Get().HasLoginManager(); });
    LaunchHooks::Get().ShowLoginPanel();
    SetText(StringConst::GetText(StringConst::kLoading));
}

void UI_ResUpdate_Panel_Update::LayOut() {
    const std::string configType = WebConfig::Instance()->config_type;
    Log::Info("variantStr:{0}", configType);
    // A substring is enough, so a type such as "ios_review" selects the review layout as well.
    if (Contains(configType, "review")) {
        Module::ReviewMode = true;
        LayOutForReview();
    } else {
        LayOutNormally();
    }
    // The splash goes only after the layout beneath it is set, so the template's unfinished look
    // is not uncovered.
    if (const auto splash = UI_Logo_Panel::GetInst()) splash->CloseUI();
    ShowTextsInCurrentLanguage();
    LoadOtherUI();
    // Has an effect only if `SetLoadingImageState` gave a type other than 0 earlier.
    if (Module::IsMiniClient()) SetShowJumpButton(true);
}

void UI_ResUpdate_Panel_Update::LayOutForReview() {
    // Hides every root first, so that the front one is the only one left on.
    SetRootObjState(false);
    if (!m_RootObjs.empty()) m_RootObjs.front()->SetActive(true);
    m_Logo->gameObject().SetActive(false);
    const bool hasPicture = PackageCustomCfgMgr::GetInst().SetReviewSetupLoadingImage(m_Image_BG);
    m_Image_BG->gameObject().SetActive(hasPicture);
    // The waiting text stands in when the package has no review picture, so the screen is not left
    // bare.
    wait_Text->SetActive(!hasPicture);
}

void UI_ResUpdate_Panel_Update::LayOutNormally() {
    m_Image_BG->gameObject().SetActive(true);
    // Dropping the override brings back the image's own sprite.
    m_Image_BG->SetOverrideSprite(nullptr);
    // Only a logo supplied by the package is resized to its sprite; the template's keeps its
    // laid-out size.
    if (PackageCustomCfgMgr::GetInst().SetResLogoImage(m_Logo)) m_Logo->SetNativeSize();
    SetRootObjState(true);
}

void UI_ResUpdate_Panel_Update::SetRootObjState(bool _bShow) {
    for (const Ref<GameObject>& root : m_RootObjs) root->SetActive(_bShow);
}

void UI_ResUpdate_Panel_Update::ShowTextsInCurrentLanguage() {
    Text_ResetCache->SetText(StringConst::GetText(StringConst::kClearCache));
    SetText(StringConst::GetText(StringConst::kConnecting));
}

void UI_ResUpdate_Panel_Update::LoadOtherUI() {
    // The template can fill the three lists to different lengths, so the shortest decides: two
    // buttons, two texts and one id set a single label.
    for (size_t i = 0; i < Button_Jump.size() && i < Text_Jump.size() && i < m_TextJumpID.size(); ++i) {
        Text_Jump[i]->SetText(StringConst::GetText(m_TextJumpID[i]));
    }
}

void UI_ResUpdate_Panel_Update::ChangeState(UIResUpdateStateEnum _eState) {
    Log::Info("ResUpdate ChangeState:{0}", _eState);
    m_UI_State = _eState;
    // `None`, `ForceUpdate` and `CloseServer` hide the status line, both detail texts and the bar.
    // `LoadResource` keeps the status line but not the bar.
    const bool isWorking = _eState != None && _eState != ForceUpdate && _eState != CloseServer;
    Text_LoadingDescribe->gameObject().SetActive(isWorking);
    Text_LoadingSpeed->gameObject().SetActive(_eState == ResUpdating);
    Text_LoadingFileName->gameObject().SetActive(_eState == FirstRunUnzip || _eState == VerifyFiles);
    SetProcessBarShow(isWorking && _eState != LoadResource);
}

void UI_ResUpdate_Panel_Update::SetText(const std::string& _sText1, const std::string& _sText2) {
    // Late messages from work still running are dropped once an update is forced.
    if (m_UI_State == ForceUpdate) return;
    constexpr std::string_view kWhere = "the update screen";
    Text_LoadingDescribe->SetText(ShownText(_sText1, kWhere));
    // While connecting, only the status line is written. In other states an omitted second text is
    // empty and so clears the speed or file name line.
    if (m_UI_State == ConnectServer) return;
    (m_UI_State == ResUpdating ? Text_LoadingSpeed : Text_LoadingFileName)->SetText(ShownText(_sText2, kWhere));
}

void UI_ResUpdate_Panel_Update::SetProcessBar(float _fValue) {
    Slider_ProcessBar->SetValue(_fValue);
}

void UI_ResUpdate_Panel_Update::SetProcessBarShow(bool value) {
    m_ObjProcessBar->SetActive(value);
}

void UI_ResUpdate_Panel_Update::SetLoadingImageState(int _bShowBtnType, const std::string& url_1,
                                                     const std::string& url_2) {
    m_ShowButtonType = _bShowBtnType;
    // The type above is kept even when the links are not, so it still decides whether the buttons
    // may show.
    if (m_JumpButtonUrl.size() != kJumpButtons) return;
    if (!url_1.empty()) m_JumpButtonUrl[0] = url_1;
    if (!url_2.empty()) m_JumpButtonUrl[1] = url_2;
}

void UI_ResUpdate_Panel_Update::SetShowJumpButton(bool _bIsShow) {
    if (m_ShowButtonType == 0) return;
    for (const Ref<GameObject>& button : Button_Jump) button->SetActive(_bIsShow);
}

void UI_ResUpdate_Panel_Update::ButtonFunc(const Ref<GameObject>& clicked) {
    if (clicked == Button_ResetCache) return Module::DeleteLocalCacheDialog(false);
    // The loop below indexes the links by button, so both lists must have the expected length.
    if (Button_Jump.size() != kJumpButtons || m_JumpButtonUrl.size() != kJumpButtons) return;
    for (size_t i = 0; i < Button_Jump.size(); ++i) {
        if (clicked == Button_Jump[i] && !m_JumpButtonUrl[i].empty()) Device::Get().OpenUrl(m_JumpButtonUrl[i]);
    }
}
