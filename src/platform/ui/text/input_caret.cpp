/*
 * Keeps one child graphic per label and redraws it as flat rectangles when the list given to it
 * differs.
 */
#include "platform/ui/text/input_caret.h"

namespace engine {
namespace {

const RegisterComponent<InputCaret> kInputCaretType("InputCaret");

}  // namespace

InputCaret& InputCaret::Of(RectTransform& label) {
    Ref<InputCaret> caret = label.gameObject().GetComponentInChildren<InputCaret>(Inactive::Include);
    if (!caret) caret = RectTransform::Create("Caret", label).gameObject().AddComponent<InputCaret>();
    // An equal pivot and a filled parent make both local spaces coincide, so rectangles measured
    // in the label need no conversion.
    caret->rectTransform().SetPivot(label.GetPivot());
    caret->rectTransform().FillParent();
    return *caret;
}

void InputCaret::SetRects(const std::vector<Rect>& rects) {
    if (Change(m_Rects, rects)) SetVerticesDirty();
}

void InputCaret::FillMesh(VertexBuilder& mesh) {
    for (const Rect& rect : m_Rects) mesh.AddRect(rect, Color32(m_Color), {});
}

}  // namespace engine
