#include "platform/scene/common.h"
#include "platform/ui/text/text.h"

using namespace engine;

namespace {

/// Sizes its rectangle, every frame, by the first text on or below it.
class ResetWidth : public UiComponent {
public:
    static void Describe(Fields<ResetWidth>& fields) {
        fields.Add("m_Offset", &ResetWidth::m_Offset)
            .Add("m_High", &ResetWidth::m_High)
            .Add("m_SetHeight", &ResetWidth::m_SetHeight)
            .Add("m_IsMutil", &ResetWidth::m_IsMutil);
    }

private:
    void OnFirstFrame() override {
        m_textObj = gameObject().GetComponentInChildren<Text>();
        UpdateSize();
    }

    void OnFrame() override { UpdateSize(); }

    void UpdateSize() {
        if (m_textObj) rectTransform().SetSizeDelta(WantedSize());
    }

    Vector2 WantedSize() const {
        const Vector2 textSize = m_textObj->rectTransform().GetRect().Size();
        if (!m_IsMutil) return textSize + Vector2(m_Offset, m_High);
        return m_SetHeight ? textSize : Vector2(m_textObj->GetPreferredWidth() + m_Offset, m_High);
    }

    float m_Offset = 0;        // added to the width
    float m_High = 30;         // added to the height; with `m_IsMutil`, the height
    bool m_SetHeight = false;  // with `m_IsMutil`: the text's size as it is
    bool m_IsMutil = false;    // goes by the width that the text prefers, not by its rectangle
    Ref<Text> m_textObj;
};

const RegisterComponent<ResetWidth> kResetWidthType("ResetWidth");

}  // namespace
