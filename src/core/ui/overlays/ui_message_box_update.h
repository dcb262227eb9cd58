/*
 * Declares the component that UI_MessageBox_Manager fills and closes. The manager sets texts,
 * visibility and actions right after the panel is created; from then on a click runs the stored
 * action, and the box stays open until CloseUI is called.
 */
#pragma once

#include "platform/scene/common.h"
#include "platform/script/callback.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"

/// The message box's panel: shows the content and dispatches the buttons. A template may leave any part out.
class UI_MessageBox_Update : public Component {
public:
    static void Describe(Fields<UI_MessageBox_Update>& fields);

    /// The title line shows only when it has a text.
    void SetTitleText(const std::string& text);
    void SetContentText(const std::string& text);
    void SetOkButtonText(const std::string& text);
    void SetCancelButtonText(const std::string& text);
    void SetOkBtnIconShowState(bool isShown);
    // Sets all three states outright, whatever they were before: true, false, false leaves only
    // the OK button of the three.
    void SetBtnShowState(bool ok, bool cancel, bool bg);

    void SetButtonOkFunc(engine::Action<> action) { m_ActionOk = std::move(action); }
    void SetButtonCancelFunc(engine::Action<> action) { m_ActionCancel = std::move(action); }
    void SetButtonCloseFunc(engine::Action<> action) { m_ActionClose = std::move(action); }
    void SetButtonBGFunc(engine::Action<> action) { m_ActionBG = std::move(action); }

    // Runs none of the stored actions.
    void CloseUI();

private:
    void OnCreate() override;
    void ButtonFunc(const Ref<GameObject>& clicked);

    Ref<GameObject> node_dialog;
    Ref<GameObject> btn_bg;
    Ref<GameObject> btn_close;
    Ref<GameObject> btn_ok;
    Ref<engine::Text> text_btn_ok;
    Ref<GameObject> image_btn_icon_obj;
    Ref<engine::Image> image_btn_icon;
    Ref<GameObject> btn_cancel;
    Ref<engine::Text> text_btn_cancel;
    Ref<GameObject> text_title_obj;
    Ref<engine::Text> text_title;
    Ref<engine::Text> text_content;

    // Each setter replaces the action stored here, and ButtonFunc picks one by the clicked object.
    engine::Action<> m_ActionOk;
    engine::Action<> m_ActionCancel;
    engine::Action<> m_ActionClose;
    engine::Action<> m_ActionBG;
};
