#pragma once

#include "platform/ui/graphics/graphic.h"

namespace engine {

/// The toolkit's work of a frame: canvases are placed, then come layout and meshes. It visits only what has changed.
class CanvasUpdate {
public:
    CanvasUpdate();

    void QueueMesh(Graphic& graphic) { m_Meshes.push_back(graphic); }
    /// Does nothing when called from inside itself.
    void Run();

private:
    void RebuildMeshes();

    std::vector<Ref<Graphic>> m_Meshes;
    bool m_IsRunning = false;
    ScopedConnection m_EachFrame;
    ScopedConnection m_BeforeDrawing;
};

}  // namespace engine
