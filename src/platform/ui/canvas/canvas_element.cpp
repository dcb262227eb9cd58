/*
 * Reports an element's changes in two ways: the canvas stack is told when the hierarchy must be
 * walked again, the batcher when geometry must be gathered again.
 */
#include "platform/ui/canvas/canvas_element.h"

#include "platform/ui/canvas/canvas_batcher.h"
#include "platform/ui/canvas/canvas_stack.h"

namespace engine {

Canvas* CanvasElement::GetCanvas() const {
    return Canvas::Above(transform());
}

void CanvasElement::SetDrawnBy(Canvas& canvas, std::optional<std::size_t> item) {
    m_DrawnBy = canvas;
    m_Item = item;
}

void CanvasElement::OnCreate() {
    UiComponent::OnCreate();
    WatchTransform();
}

void CanvasElement::OnEnabled() {
    CanvasStack::Invalidate();
}

void CanvasElement::OnDisabled() {
    CanvasStack::Invalidate();
    Redraw();
}

void CanvasElement::OnParentChanged() {
    if (IsActiveAndEnabled()) CanvasStack::Invalidate();
}

// Without a known item the whole canvas is gathered anew; before any canvas is named, nothing is.
void CanvasElement::Redraw() {
    if (!m_DrawnBy) return;
    if (m_Item) return m_DrawnBy->GetBatcher().InvalidateItem(*m_Item);
    m_DrawnBy->GetBatcher().Invalidate();
}

}  // namespace engine
