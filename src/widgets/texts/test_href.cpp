#include "widgets/texts/text_pic.h"

namespace {

/// Logs the link clicks of the `TextPic` beside it, for trying a text out.
class testHref : public Component {
    void OnCreate() override { textPic = GetComponent<TextPic>(); }
    void OnDisabled() override { m_Listener.Disconnect(); }

    void OnEnabled() override {
        if (textPic) m_Listener = textPic->onHrefClick().Connect(OnHrefClick);
    }

    static void OnHrefClick(const std::string& hrefName) { Log::Info("点击了 {0}", hrefName); }

    Ref<TextPic> textPic;
    ScopedConnection m_Listener;
};

const RegisterComponent<testHref> kTestHrefType("testHref");

}  // namespace
