#include "platform/ui/canvas/canvas_update.h"

#include "platform/base/scope_exit.h"
#include "platform/base/single.h"
#include "platform/render/graphics.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas/canvas_stack.h"
#include "platform/ui/layout/layout.h"

namespace engine {
namespace {

/// Filling one mesh may dirty others, as when the glyph atlas grows. What is left then waits for the next frame.
constexpr int kMostRounds = 4;

}  // namespace

CanvasUpdate::CanvasUpdate()
    : m_EachFrame(Engine::On(Phase::Layout).Connect([this] { Run(); })),
      m_BeforeDrawing(Graphics::BeforeDrawing().Connect([this] { Run(); })) {}

void CanvasUpdate::Run() {
    if (std::exchange(m_IsRunning, true)) return;
    const ScopeExit finish([this] { m_IsRunning = false; });

    Single<CanvasStack>().PlaceCanvases();
    for (int round = 0; round < kMostRounds; ++round) {
        Layout::RebuildMarked();
        if (m_Meshes.empty()) break;
        RebuildMeshes();
    }
}

void CanvasUpdate::RebuildMeshes() {
    for (const Ref<Graphic>& graphic : std::exchange(m_Meshes, {})) {
        if (graphic) RunGuarded("UI mesh", [&] { graphic->RebuildMesh(); });
    }
}

}  // namespace engine
