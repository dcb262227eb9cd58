#pragma once

#include <optional>
#include <span>

#include "platform/render/materials/render_state.h"
#include "platform/render/meshes/geometry.h"

namespace engine {

class Material;
class MaterialPropertyBlock;
class Texture;

/// Some triangles and how to draw them. What it points to must last until the camera has finished.
struct DrawCall {
    const Geometry* geometry = nullptr;
    IndexRange range;
    Matrix4x4 localToWorld;
    const Material* material = nullptr;  // none draws nothing

    // These take the place of what the material says.
    const MaterialPropertyBlock* properties = nullptr;
    const Texture* mainTexture = nullptr;
    std::optional<StencilState> stencil;
    std::optional<Comparison> depthTest;
    bool writesColor = true;

    /// Pixels of less alpha are left out, of the stencil buffer too: a mask takes the shape of its picture.
    float alphaCutoff = 0;
    /// In the space of the vertices. Nothing is drawn outside the box that it covers on the screen.
    std::optional<Rect> clipRect;

    int layer = 0;  // the object's; it and the next decide which lights and projectors reach it
    Bounds worldBounds;
    std::span<const Matrix4x4> joints;  // from the mesh's rest pose to the world
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset = {1, 1, 0, 0};
};

/// Where a call goes among the others. Opaque queues come before the rest; within each half the order is by sorting
/// layer, sorting order, queue and distance. Calls that tie keep the order in which they were added.
struct DrawOrder {
    int sortingLayer = 0;  // a value from `SortingLayers`
    int sortingOrder = 0;
    int renderQueue = RenderQueue::kTransparent;
    Vector3 position;  // in the world; the distance is measured to it
};

}  // namespace engine
