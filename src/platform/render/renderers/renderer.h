#pragma once

#include "platform/render/materials/material.h"
#include "platform/render/pipeline/draw_call.h"
#include "platform/render/pipeline/draw_source.h"
#include "platform/scene/component.h"

namespace engine {

/// What all components that draw in the world share: materials, sorting and culling.
class Renderer : public Component, private DrawSource {
public:
    static void Describe(Fields<Renderer>& fields);

    /// One for each submesh; each further material draws the last submesh again.
    const std::vector<Ref<Material>>& GetSharedMaterials() const { return m_Materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials) { m_Materials = std::move(materials); }
    Ref<Material> GetSharedMaterial() const;
    void SetSharedMaterial(Ref<Material> material);
    /// These first put copies, named "NAME (Instance)", in place of shared materials. The copies go with the renderer,
    /// unless something else still refers to them.
    Ref<Material> GetMaterial();
    std::vector<Ref<Material>> GetMaterials();

    const MaterialPropertyBlock& GetPropertyBlock() const { return m_Properties; }
    MaterialPropertyBlock& EditPropertyBlock() { return m_Properties; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_Properties = block; }

    /// An unknown name means the default layer.
    std::string GetSortingLayerName() const;
    void SetSortingLayerName(std::string name) { m_SortingLayer = std::move(name); }
    int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    /// In the world.
    virtual Bounds GetBounds() const = 0;

protected:
    /// A step order for renderers that sample where their object has got to.
    static constexpr int kAfterMovers = 10000;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroy() override;

    /// Called when a camera sees the bounds. `call` is filled in but for the triangles and the material.
    virtual void Draw(DrawQueue& queue, DrawCall call) = 0;
    /// Queues `call` once for each material.
    void Submit(DrawQueue& queue, DrawCall call, std::span<const IndexRange> submeshes) const;
    /// The same for all of one geometry.
    void Submit(DrawQueue& queue, DrawCall call, const Geometry& geometry) const;
    /// What draws when no material is given.
    virtual std::string_view DefaultShader() const { return ShaderNames::kLit; }
    /// True when the bounds change only as the object moves and as `MarkBoxStale` says, so that culling keeps them.
    virtual bool KeepsBounds() const { return false; }
    using DrawSource::MarkBoxStale;

private:
    void CollectDraws(DrawQueue& queue) final;
    Bounds ComputeBox() const final { return GetBounds(); }
    Ref<Material> Own(Ref<Material> material);

    std::vector<Ref<Material>> m_Materials;
    std::string m_SortingLayer;
    int m_SortingOrder = 0;
    MaterialPropertyBlock m_Properties;
    std::vector<Ref<Material>> m_OwnMaterials;
};

}  // namespace engine
