#include "platform/ui/canvas/canvas_element.h"

#include "platform/ui/canvas/canvas_batcher.h"
#include "platform/ui/canvas/canvas_stack.h"

namespace engine {

Canvas* CanvasElement::GetCanvas() const {
    return Canvas::Above(transform());
}

void CanvasElement::SetDrawnBy(Canvas& canvas) {
    m_DrawnBy = canvas;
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

void CanvasElement::Redraw() {
    if (m_DrawnBy) m_DrawnBy->GetBatcher().Invalidate();
}

}  // namespace engine
