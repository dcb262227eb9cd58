#pragma once

#include "platform/ui/ui_component.h"

namespace engine {

class Canvas;

/// A component that has a part in what its canvas draws, and tells the canvas when that part changes.
class CanvasElement : public UiComponent {
public:
    /// The nearest one; null outside all canvases.
    Canvas* GetCanvas() const;
    /// Names the canvas that it has a part in, and the one item there that it affects; none for several.
    void SetDrawnBy(Canvas& canvas, std::optional<std::size_t> item = std::nullopt);

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;
    void OnRectChanged() override { Redraw(); }

    /// Has the canvas gather what this element affects anew.
    void Redraw();

private:
    void OnTransformChanged() final { Redraw(); }

    Ref<Canvas> m_DrawnBy;
    std::optional<std::size_t> m_Item;
};

}  // namespace engine
