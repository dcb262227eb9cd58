#pragma once

#include "platform/render/cameras/frustum.h"
#include "platform/render/pipeline/draw_call.h"

namespace engine {

class Camera;

/// Gathers and sorts the calls of one camera, or of the overlay pass. That pass follows all cameras; its world is the
/// screen in pixels, with the origin at the bottom left.
class DrawQueue {
public:
    struct Entry {
        DrawCall call;
        DrawOrder order;
        float distance;

        bool IsOpaque() const { return order.renderQueue <= RenderQueue::kLastOpaque; }
    };

    /// None for the overlay pass.
    explicit DrawQueue(const Camera* camera);

    const Camera* GetCamera() const { return m_Camera; }
    /// Whether the camera's culling mask has this object layer; never in the overlay pass.
    bool SeesLayer(int layer) const { return (m_CullingMask >> layer) & 1; }
    bool Sees(const Bounds& worldBounds) const { return m_Frustum.Intersects(worldBounds); }
    /// Bit i for box i; see `Frustum::IntersectsEach`.
    unsigned SeesEach(const BoundsQuad& worldBounds, std::uint8_t& firstPlane) const {
        return m_Frustum.IntersectsEach(worldBounds, firstPlane);
    }

    void Add(const DrawCall& call, const DrawOrder& order);

    /// Asks the sources that it sees, and gives the calls in the order to draw them.
    std::vector<const Entry*> Collect();

private:
    const Camera* m_Camera;
    int m_CullingMask = 0;
    Frustum m_Frustum;
    Vector3 m_Eye;
    Vector3 m_Forward;
    std::vector<Entry> m_Entries;
};

}  // namespace engine
