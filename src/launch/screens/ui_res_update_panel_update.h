#pragma once

#include "launch/screens/res_update_state.h"
#include "launch/string_const.h"
#include "platform/scene/common.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

/// The update screen. Its routine is the top of the whole launch: configuration, patch, hand-over and login.
class UI_ResUpdate_Panel_Update : public Component {
public:
    static void Describe(Fields<UI_ResUpdate_Panel_Update>& fields);

    /// Starts the launch, in place of one that is under way.
    void StartConnectServer();
    /// Runs the version decision and the patch again, on the configuration that is loaded.
    void StartReDownload() { StartRoutine(Download()); }
    void CloseUI();

    UIResUpdateStateEnum GetState() const { return m_UI_State; }
    void ChangeState(UIResUpdateStateEnum _eState);
    /// The first text is the status line; the state decides where the second goes.
    void SetText(const std::string& _sText1, const std::string& _sText2 = {});
    void SetProcessBar(float _fValue);
    void SetProcessBarShow(bool value);

    /// A type other than 0 allows the jump buttons. An empty address leaves its button's own, and so does a screen
    /// that does not have exactly two links.
    void SetLoadingImageState(int _bShowBtnType, const std::string& url_1, const std::string& url_2);
    void SetShowJumpButton(bool _bIsShow);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    Routine DoConnectServerAndDownload();
    Routine Connect();
    Routine Download();
    Routine ShowLogin();

    void LayOut();
    void LayOutForReview();
    void LayOutNormally();
    void SetRootObjState(bool _bShow);
    /// The web configuration may have changed the language.
    void ShowTextsInCurrentLanguage();
    void LoadOtherUI();
    void ButtonFunc(const Ref<GameObject>& clicked);

    /// The first is the only one shown in store-review mode.
    std::vector<Ref<GameObject>> m_RootObjs;
    Ref<engine::Image> m_Image_BG;
    Ref<engine::Image> m_Logo;
    Ref<engine::Text> Text_LoadingDescribe;
    Ref<engine::Text> Text_LoadingSpeed;
    Ref<engine::Text> Text_LoadingFileName;
    Ref<engine::Slider> Slider_ProcessBar;
    Ref<GameObject> m_ObjProcessBar;
    Ref<GameObject> wait_Text;
    Ref<GameObject> Button_ResetCache;
    Ref<engine::Text> Text_ResetCache;

    // Links that a mini client offers while its long download runs.
    std::vector<Ref<GameObject>> Button_Jump;
    std::vector<Ref<engine::Text>> Text_Jump;
    /// The template's; the buttons work only with two of them.
    std::vector<std::string> m_JumpButtonUrl;
    std::vector<int> m_TextJumpID = {StringConst::kFirstJump, StringConst::kSecondJump};
    int m_ShowButtonType = 0;

    UIResUpdateStateEnum m_UI_State = UIResUpdateStateEnum::None;
};
