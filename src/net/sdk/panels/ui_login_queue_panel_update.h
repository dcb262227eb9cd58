#pragma once

#include <functional>

#include "platform/scene/common.h"

namespace engine {
class Text;
}

/// The panel that shows the player's place in the game server's queue.
class UI_LoginQueue_Panel_Update : public Component {
public:
    using ButtonAction = std::function<void(Ref<GameObject>)>;

    static void Describe(Fields<UI_LoginQueue_Panel_Update>& fields);

    /// Without an action the button closes the panel.
    void ShowContent(const std::string& _sContent, ButtonAction _kFunc);
    void UpdateContent(const std::string& _sContent);
    void CloseUI();
    bool IsOpen() const { return !m_IsClosed; }
    /// For templates that wire the button; the click itself is bound by `ShowContent`.
    void ButtonClick() {}

private:
    Ref<engine::Text> m_TextContent;
    Ref<engine::Text> m_TextBtn;
    Ref<GameObject> m_Btn;
    bool m_IsClosed = false;  // the object lasts until the frame's end
};
