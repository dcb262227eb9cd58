#pragma once

#include <vector>

#include "platform/render/pipeline/draw_source.h"
#include "platform/scene/ref.h"

namespace engine {

class Canvas;

/// All enabled canvases, and the one hierarchy order that both drawing and pointer hits follow.
class CanvasStack : public DrawSource {
public:
    CanvasStack() { SetDrawing(true); }

    /// Something that decides the order, or what graphics inherit, has changed.
    static void Invalidate();

    void Add(Canvas& canvas);
    void Remove(const Canvas& canvas);
    void PlaceCanvases();

    /// The canvases that hold graphics, with their items up to date. Of two that sort alike, the later is in front.
    const std::vector<Ref<Canvas>>& GetSortingCanvases();

    void CollectDraws(DrawQueue& queue) override;

private:
    std::vector<Ref<Canvas>> m_Enabled;
    std::vector<Ref<Canvas>> m_Sorting;
    bool m_IsStale = true;
};

}  // namespace engine
