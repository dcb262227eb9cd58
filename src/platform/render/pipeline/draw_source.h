#pragma once

#include <vector>

#include "platform/base/math/bounds.h"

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

    /// A shape that kept boxes may hang on has changed: each kept box is worked out again before the next drawing.
    static void ForgetKeptBoxes();

protected:
    /// How a queue picks the sources to ask.
    enum class Culling {
        kNone,      // every queue asks it, the overlay pass's too
        kKeptBox,   // only a camera that sees its box, which is kept until `MarkBoxStale`
        kFrameBox,  // the same, but the box is worked out anew for each camera
    };

    /// A source is asked only while this is on. The way it is culled is fixed until it is switched off.
    void SetDrawing(bool isDrawing, Culling culling = Culling::kNone);
    /// A kept box is worked out again before the next drawing.
    void MarkBoxStale();
    /// In the world, for a source that is culled: nothing of it shows outside the box.
    virtual Bounds ComputeBox() const { return {}; }
    /// The box as a queue last saw it; for a culled source, while it is being asked.
    Bounds GetBox() const;

private:
    friend class DrawQueue;
    friend class DrawSourceSlots;

    /// Asks, in the order they were switched on, the sources that the queue sees.
    static void CollectAll(DrawQueue& queue);

    int m_Slot = -1;
    Culling m_Culling = Culling::kNone;
    bool m_IsBoxStale = false;
};

}  // namespace engine
