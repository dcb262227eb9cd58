/*
 * Builds a strip that faces the camera: each point becomes a pair of vertices set apart across the
 * line of sight, and a quad joins each pair to the one before. Four points give three quads; a
 * single point adds none.
 */
#include "platform/render/renderers/ribbon.h"

#include "platform/render/cameras/camera.h"
#include "platform/scene/transform.h"

namespace engine {

void AddRibbon(GeometryData& data, std::span<const RibbonPoint> points, const Camera& camera) {
    const Vector3 eye = camera.transform().GetPosition();
    const Vector3 forward = camera.transform().GetForward();
    std::array<Vertex, 2> previous;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        // Runs from the previous point to the next; an end point stands in for its missing
        // neighbour.
        const Vector3 along = points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
        const Vector3 sight = camera.orthographic ? forward : point.position - eye;
        const Vector3 side = Vector3::Cross(sight.Normalized(), along.Normalized()).Normalized() * (point.width / 2);
        const std::array<Vertex, 2> edge = {Vertex{point.position - side, Color32(point.color), {point.u, 0}},
                                            Vertex{point.position + side, Color32(point.color), {point.u, 1}}};
        if (i > 0) data.AddQuad({previous[0], previous[1], edge[1], edge[0]});
        previous = edge;
    }
}

}  // namespace engine
