/*
 * Keeps timed lines in one shared object and draws them as ribbons. `DrawDebugLine` stores a line
 * with its end time, `CollectDraws` builds geometry from all stored lines for the camera that
 * asks, and a sweep at the start of each frame drops those whose time is up.
 */
#include "platform/render/debug_lines.h"

#include "platform/base/single.h"
#include "platform/render/cameras/camera.h"
#include "platform/render/materials/material.h"
#include "platform/render/pipeline/draw_queue.h"
#include "platform/render/pipeline/draw_source.h"
#include "platform/render/renderers/ribbon.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace engine {
namespace {

constexpr float kWidthInPixels = 2;

class DebugLines : private DrawSource {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
        double endTime;
    };

    DebugLines() { SetDrawing(true); }

    void Add(const Line& line) { m_Lines.push_back(line); }

private:
    static RibbonPoint EndOf(Vector3 position, Color color, const Camera& camera) {
        // The distance is measured along the view axis; its absolute value keeps the width
        // positive for an end behind the camera.
        const float distance = std::abs(camera.WorldToViewportPoint(position).z);
        // The world height of one pixel at that distance: a half height of 5 over 1000 pixels
        // gives 0.01, so the ribbon is 0.02 wide. Only y is used, so any aspect would do.
        const float pixelSize = 2 * camera.HalfExtentAt(distance, 1).y / std::max(camera.GetPixelHeight(), 1);
        return {position, kWidthInPixels * pixelSize, color};
    }

    void CollectDraws(DrawQueue& queue) override {
        if (m_Lines.empty() || !queue.SeesLayer(Layers::kDefault)) return;
        const Camera& camera = *queue.GetCamera();
        GeometryData& data = m_Geometry.Edit();
        // Built anew for each camera, because the widths depend on its distance and pixel height.
        data.Clear();
        for (const Line& line : m_Lines) {
            AddRibbon(data, std::array{EndOf(line.from, line.color, camera), EndOf(line.to, line.color, camera)},
                      camera);
        }
        const Ref<Material> material = Material::Default(ShaderNames::kTransparent);
        queue.Add({.geometry = &m_Geometry, .range = data.AllIndices(), .material = material.Get()},
                  {.renderQueue = RenderQueue::kOverlay});
    }

    void DropOld() {
        // A duration of 0 ends at the time of the call, so the next sweep drops the line. The
        // negated test also drops an end time that is not a number.
        std::erase_if(m_Lines, [](const Line& line) { return !(line.endTime > Time::GetPreciseTime()); });
    }

    std::vector<Line> m_Lines;
    Geometry m_Geometry;
    // Declared after the lines that it sweeps, so it is destroyed before them.
    ScopedConnection m_Sweep = Engine::On(Phase::BeginFrame).Connect([this] { DropOld(); });
};

}  // namespace

void DrawDebugLine(Vector3 from, Vector3 to, Color color, float duration) {
    Single<DebugLines>().Add({from, to, color, Time::GetPreciseTime() + duration});
}

}  // namespace engine
