#pragma once

#include <functional>

#include "launch/notices/notice_info.h"

namespace engine {
class Text;
}

/// A notice on screen: a title, a plain text and one button. It needs no bundle, so the launch can show it; a panel
/// with richer content derives from it.
class NoticePanel : public Component {
public:
    /// Gets the button's object; none in a message box.
    using ButtonAction = std::function<void(Ref<GameObject>)>;

    static void Describe(Fields<NoticePanel>& fields);

    /// The button's text and address replace the notice's own unless they are empty.
    void ShowByNoticeInfo(const NoticeInfo& _kInfo, ButtonAction _kFunc, const std::string& _sBtnStr,
                          const std::string& _sBtnUrl);
    /// The button runs `_kFunc`, or without one opens the address. With `_bSkip` it also closes the panel.
    void ShowByCustom(const std::string& _sTitle, const std::string& _sContent, const std::string& _sBtnStr,
                      const std::string& _sBtnUrl, ButtonAction _kFunc, bool _bSkip);
    void CloseUI();
    bool IsOpen() const { return !m_IsClosed; }

    /// The built-in forced-update text, with the client's version and those that the server takes.
    static std::string DescribeForcedUpdate();

protected:
    virtual void ShowContent(const std::string& content);

    Ref<engine::Text> m_TextContent;
    NoticeInfoType m_eShowType = NoticeInfoType::None;

private:
    void OnButton();

    Ref<engine::Text> m_TextTitle;
    Ref<engine::Text> m_TextBtn;
    Ref<GameObject> m_ButtonGoto;
    ButtonAction m_Action;
    std::string m_sBtnUrl;
    bool m_bSkip = false;
    bool m_IsClosed = false;  // the object lasts until the frame's end
};
