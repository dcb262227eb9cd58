#pragma once

#include "platform/render/meshes/primitives.h"
#include "platform/render/renderers/renderer.h"

namespace engine {

/// Draws a rigid mesh at its object.
class MeshRenderer : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    Ref<Mesh> GetMesh() const { return m_Mesh; }
    void SetMesh(Ref<Mesh> mesh);

    Bounds GetBounds() const override;
    void OnFieldsChanged() override;

    int lightmapIndex = -1;                      // in `RenderSettings::lightmaps`
    Vector4 lightmapScaleOffset = {1, 1, 0, 0};  // applied to the second texture coordinate

private:
    void OnCreate() override;
    void OnTransformChanged() override;
    void Draw(DrawQueue& queue, DrawCall call) override;
    bool KeepsBounds() const override { return true; }

    Ref<Mesh> m_Mesh;
    std::optional<PrimitiveType> m_Primitive;  // how content asks for a built-in mesh

    // Most meshes stand still and out of view, so their bounds are kept.
    mutable bool m_HasMoved = true;
    mutable Bounds m_MeshBounds;
    mutable Bounds m_WorldBounds;
};

}  // namespace engine
