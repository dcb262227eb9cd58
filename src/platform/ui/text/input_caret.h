#pragma once

#include "platform/ui/graphics/graphic.h"

namespace engine {

/// Plain rectangles over an input field's label: the caret, the selection or the line under a composition.
class InputCaret : public Graphic {
public:
    InputCaret() { m_IsRaycastTarget = false; }

    /// The one below `label`, made on first use. It shares the label's local space.
    static InputCaret& Of(RectTransform& label);

    void SetRects(const std::vector<Rect>& rects);

private:
    void FillMesh(VertexBuilder& mesh) override;

    std::vector<Rect> m_Rects;
};

}  // namespace engine
