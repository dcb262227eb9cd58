/*
 * Turns the manager's settings into visible parts of the message box, and clicks into callbacks.
 * OnCreate hides the parts that start out unseen and gives the buttons one shared click handler;
 * ButtonFunc then finds the action by comparing the clicked object with the fields. The setters
 * for texts and visibility go through helpers that skip null parts, so a template without a part
 * needs no special case.
 */
#include "core/ui/overlays/ui_message_box_update.h"

#include "core/ui/bridge/lua_behaviour.h"
#include "core/ui/overlays/optional_children.h"
#include "core/ui/panel_manager.h"

namespace {

const RegisterComponent<UI_MessageBox_Update> kMessageBoxType("UI_MessageBox_Update");

void SetTextIfPresent(const Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void UI_MessageBox_Update::Describe(Fields<UI_MessageBox_Update>& fields) {
    using Box = UI_MessageBox_Update;
    fields.Add("node_dialog", &Box::node_dialog)
        .Add("btn_bg", &Box::btn_bg)
        .Add("btn_close", &Box::btn_close)
        .Add("btn_ok", &Box::btn_ok)
        .Add("text_btn_ok", &Box::text_btn_ok)
        .Add("image_btn_icon_obj", &Box::image_btn_icon_obj)
        .Add("image_btn_icon", &Box::image_btn_icon)
        .Add("btn_cancel", &Box::btn_cancel)
        .Add("text_btn_cancel", &Box::text_btn_cancel)
        .Add("text_title_obj", &Box::text_title_obj)
        .Add("text_title", &Box::text_title)
        .Add("text_content", &Box::text_content);
}

void UI_MessageBox_Update::OnCreate() {
    SetActiveIfPresent(btn_close, false);
    SetActiveIfPresent(text_title_obj, false);
    // ButtonFunc reads the actions at the moment of the click, so those set after OnCreate still
    // count.
    const auto onClick = [self = Ref(this)](const Ref<GameObject>& clicked) { self->ButtonFunc(clicked); };
    for (const Ref<GameObject>& button : {btn_ok, btn_cancel, btn_close, btn_bg}) {
        if (button) button->GetOrAddComponent<OrvoFramework::LuaBehaviour>()->AddClick(button, onClick);
    }
}

void UI_MessageBox_Update::ButtonFunc(const Ref<GameObject>& clicked) {
    // Running the action is the last thing done, because a callback may close the box and with it
    // this component.
    if (clicked == btn_ok) return m_ActionOk();
    if (clicked == btn_cancel) return m_ActionCancel();
    if (clicked == btn_close) return m_ActionClose();
    if (clicked == btn_bg) return m_ActionBG();
}

void UI_MessageBox_Update::SetTitleText(const std::string& text) {
    SetTextIfPresent(text_title, text);
    // Undoes the hiding in OnCreate when there is a text, so OnCreate has to run first.
    SetActiveIfPresent(text_title_obj, !text.empty());
}

void UI_MessageBox_Update::SetContentText(const std::string& text) {
    SetTextIfPresent(text_content, text);
}

void UI_MessageBox_Update::SetOkButtonText(const std::string& text) {
    SetTextIfPresent(text_btn_ok, text);
}

void UI_MessageBox_Update::SetCancelButtonText(const std::string& text) {
    SetTextIfPresent(text_btn_cancel, text);
}

void UI_MessageBox_Update::SetOkBtnIconShowState(bool isShown) {
    SetActiveIfPresent(image_btn_icon_obj, isShown);
}

void UI_MessageBox_Update::SetBtnShowState(bool ok, bool cancel, bool bg) {
    SetActiveIfPresent(btn_ok, ok);
    SetActiveIfPresent(btn_cancel, cancel);
    SetActiveIfPresent(btn_bg, bg);
}

void UI_MessageBox_Update::CloseUI() {
    // The true marks the panel as local, matching how it was created, so no bundle resource is
    // released for it.
    OrvoFramework::PanelManager::ClosePanelUI(gameObject(), true);
}
