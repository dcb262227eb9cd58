#pragma once

#include <vector>

namespace engine {

class DrawQueue;

/// Something that has triangles to show: a renderer, a canvas, the debug lines.
class DrawSource {
public:
    DrawSource() = default;
    DrawSource(const DrawSource&) = delete;
    DrawSource& operator=(const DrawSource&) = delete;
    virtual ~DrawSource();

    /// Called for each camera that draws, and then for the overlay pass, whose queue has no camera. It must not
    /// change the scene.
    virtual void CollectDraws(DrawQueue& queue) = 0;

protected:
    /// A source is asked only while this is on.
    void SetDrawing(bool isDrawing);

private:
    friend class DrawQueue;

    /// In the order they were switched on, with gaps.
    static const std::vector<DrawSource*>& All();
    static void CloseGaps();

    int m_Slot = -1;
};

}  // namespace engine
