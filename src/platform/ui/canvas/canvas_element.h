#pragma once

#include "platform/ui/ui_component.h"

namespace engine {

class Canvas;

/// A component that has a part in what its canvas draws, and tells the canvas when that part changes.
class CanvasElement : public UiComponent {
public:
    /// The nearest one; null outside all canvases.
    Canvas* GetCanvas() const;
    /// The canvas that holds this element's triangles says so.
    void SetDrawnBy(Canvas& canvas);

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;
    void OnRectChanged() override { Redraw(); }

    /// Has the canvas gather its triangles anew.
    void Redraw();

private:
    void OnTransformChanged() final { Redraw(); }

    Ref<Canvas> m_DrawnBy;
};

}  // namespace engine
