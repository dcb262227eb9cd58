/*
 * Shows a message, plays its animation and ends it when the animation stops. SetMessageInfoText
 * begins a showing, OnFrame watches for its end, and FinishEvent hides or destroys the object as
 * m_CompleteType says and then calls the script. Without m_ani, OnFrame does not end the message.
 */
#include "widgets/small/ui_message_info_update.h"

#include "core/ui/tools/ui_tools.h"
#include "platform/animation/animation.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"

namespace {

const RegisterComponent<UI_MessageInfo_Update> kMessageInfoType("UI_MessageInfo_Update");

constexpr int kHeadIconType = 1;

void ShowIcon(const Ref<engine::Image>& image, int type, int icon) {
    if (!image) return;
    image->gameObject().SetActive(icon > 0);
    // For 0 or less the old sprite stays on the hidden image.
    if (icon > 0) UITools::SetImageSprite(image, type, icon);
}

}  // namespace

EnumNames NamesOf(CompleteEventTypeEnum) {
    using enum CompleteEventTypeEnum;
    return {{"None", None}, {"Hide", Hide}, {"Destory", Destory}};
}

void UI_MessageInfo_Update::Describe(Fields<UI_MessageInfo_Update>& fields) {
    using Self = UI_MessageInfo_Update;
    fields.Add("m_Image_BG", &Self::m_Image_BG)
        .Add("m_ImageIcon", &Self::m_ImageIcon)
        .Add("m_ImageTask", &Self::m_ImageTask)
        .Add("m_ImageHead", &Self::m_ImageHead)
        .Add("m_Text", &Self::m_Text)
        .Add("m_ani", &Self::m_ani)
        .Add("m_Button", &Self::m_Button)
        .Add("m_CompleteType", &Self::m_CompleteType);
}

void UI_MessageInfo_Update::OnCreate() {
    transform().SetLocalScale(Vector3::One());
    ShowIcon(m_ImageIcon, 0, 0);
}

void UI_MessageInfo_Update::SetMessageInfoText(const std::string& str) {
    // Rewound first and played last, so the animation starts on an active object with its new text
    // and its background back in place.
    if (m_ani) m_ani->Rewind();
    gameObject().SetActive(true);
    if (m_Text) m_Text->SetText(str);
    if (m_Image_BG) m_Image_BG->transform().SetLocalPosition(Vector3::Zero());
    if (m_ani) m_ani->Play();
}

void UI_MessageInfo_Update::SetMessageInfoIcon(int _iIconType, int _iIcon) const {
    ShowIcon(m_ImageIcon, _iIconType, _iIcon);
}

void UI_MessageInfo_Update::SetMessageTaskIcon(int _iIconType, int _iIcon) const {
    ShowIcon(m_ImageTask, _iIconType, _iIcon);
}

void UI_MessageInfo_Update::SetMessageHeadIcon(int _iIcon) const {
    ShowIcon(m_ImageHead, kHeadIconType, _iIcon);
}

void UI_MessageInfo_Update::OnFrame() {
    // An animation that has not been started also counts as not playing, so an active message ends
    // here unless Play came first.
    if (m_ani && gameObject().IsActiveSelf() && !m_ani->IsPlaying()) FinishEvent();
}

void UI_MessageInfo_Update::FinishEvent() {
    if (m_CompleteType == CompleteEventTypeEnum::Destory) engine::Destroy(gameObject());
    if (m_CompleteType == CompleteEventTypeEnum::Hide) gameObject().SetActive(false);
    // Called last so that, with Hide, the script can show this message again; called earlier, the
    // new showing would be hidden at once.
    m_luaFunc.TryCall();
}
