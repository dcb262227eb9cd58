#pragma once

#include "platform/scene/common.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The splash, laid out as the package's settings ask.
class UI_Logo_Panel : public Component {
public:
    static void Describe(Fields<UI_Logo_Panel>& fields);
    /// None while no splash is up.
    static Ref<UI_Logo_Panel> GetInst() { return m_Instance; }

    void CloseUI();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void ShowBackground();

    static Ref<UI_Logo_Panel> m_Instance;
    static const engine::ClassState kClassState;

    Ref<engine::Image> m_imgBg;
    Ref<GameObject> m_NodeType1;
    Ref<GameObject> m_NodeType2;
    Ref<engine::Text> m_TextInfoB;
    Ref<GameObject> wait_Text;
};
