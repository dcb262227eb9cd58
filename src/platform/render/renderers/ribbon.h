#pragma once

#include "platform/render/meshes/geometry.h"

namespace engine {

class Camera;

struct RibbonPoint {
    Vector3 position;  // in the world
    float width = 0;
    Color color;
    float u = 0;  // the texture coordinate along the ribbon
};

/// Adds a band through the points that faces the camera.
void AddRibbon(GeometryData& data, std::span<const RibbonPoint> points, const Camera& camera);

}  // namespace engine
