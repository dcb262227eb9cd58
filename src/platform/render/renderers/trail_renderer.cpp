/*
 * Records where the object has been and draws a band through those places. Each late frame ages
 * the points, drops old ones from the back and may add one at the front. Drawing spreads widths
 * and colours by distance along the band, not by age.
 */
#include "platform/render/renderers/trail_renderer.h"

#include "platform/render/pipeline/draw_queue.h"
#include "platform/render/renderers/ribbon.h"
#include "platform/scene/component_type.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

const RegisterComponent<TrailRenderer> kTrailRendererType("TrailRenderer");

constexpr std::size_t kMaxPoints = 1024;

}  // namespace

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Include<Renderer>()
        .Add("time", &TrailRenderer::time)
        .Add("startWidth", &TrailRenderer::startWidth)
        .Add("endWidth", &TrailRenderer::endWidth)
        .Add("startColor", &TrailRenderer::startColor)
        .Add("endColor", &TrailRenderer::endColor)
        .Add("minVertexDistance", &TrailRenderer::minVertexDistance);
}

Bounds TrailRenderer::GetBounds() const {
    Bounds bounds(transform().GetPosition(), {});
    for (const Point& point : m_Points) bounds.Encapsulate(point.position);
    bounds.extents += Vector3::One() * (std::max(startWidth, endWidth) / 2);
    return bounds;
}

void TrailRenderer::OnDisabled() {
    Renderer::OnDisabled();
    Clear();  // a pooled effect must not draw a streak from where it was last used
}

void TrailRenderer::OnLateFrame() {
    for (Point& point : m_Points) point.age += Time::GetDeltaTime();
    while (!m_Points.empty() && (m_Points.back().age > time || m_Points.size() >= kMaxPoints)) m_Points.pop_back();
    const Vector3 position = transform().GetPosition();
    if (m_Points.empty() || Vector3::Distance(m_Points.front().position, position) > minVertexDistance) {
        m_Points.push_front({position, 0});
    }
}

void TrailRenderer::Draw(DrawQueue& queue, DrawCall call) {
    // The band starts at the object itself, as the newest point may lie up to minVertexDistance
    // away.
    std::vector<RibbonPoint> ribbon = {{transform().GetPosition()}};
    for (const Point& point : m_Points) {
        const float step = Vector3::Distance(ribbon.back().position, point.position);
        // Until the whole length is known, u holds the distance from the object. Points that
        // coincide add no length and are left out.
        if (step > 0) ribbon.push_back({.position = point.position, .u = ribbon.back().u + step});
    }
    const float length = ribbon.back().u;
    // Without any length the division below would be by zero.
    if (length == 0) return;
    for (RibbonPoint& point : ribbon) {
        // Distances 0, 1 and 4 become 0, 0.25 and 1; with the default widths the second point is
        // then 0.15 wide.
        point.u /= length;
        point.width = Mathf::Lerp(startWidth, endWidth, point.u);
        point.color = Color::Lerp(startColor, endColor, point.u);
    }
    m_Band.Edit().Clear();
    AddRibbon(m_Band.Edit(), ribbon, *queue.GetCamera());
    // The points are already in world space, so the object's matrix would move them a second time.
    call.localToWorld = {};
    Submit(queue, call, m_Band);
}

}  // namespace engine
