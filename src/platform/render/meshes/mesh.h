#pragma once

#include "platform/render/meshes/geometry.h"
#include "platform/scene/asset.h"

namespace engine {

/// A shape that renderers share. Each submesh is drawn with one material.
class Mesh : public Asset {
public:
    static constexpr int kMaxJoints = 128;

    /// See `SetData`.
    static Ref<Mesh> Create(GeometryData data, std::vector<IndexRange> submeshes = {},
                            std::vector<Matrix4x4> bindPoses = {});

    /// No `submeshes` means one of all the triangles. `bindPoses` lead from the mesh's space to each joint's.
    /// Throws, with nothing changed, when an index, a range or a joint is out of bounds.
    void SetData(GeometryData data, std::vector<IndexRange> submeshes = {}, std::vector<Matrix4x4> bindPoses = {});

    const GeometryData& GetData() const { return m_Geometry.Data(); }
    const Geometry& GetGeometry() const { return m_Geometry; }
    const std::vector<IndexRange>& GetSubmeshes() const { return m_Submeshes; }
    const std::vector<Matrix4x4>& GetBindPoses() const { return m_BindPoses; }
    const Bounds& GetBounds() const { return m_Bounds; }
    /// For each joint, the box at rest around the vertices that it moves; none when it moves none.
    const std::vector<std::optional<Bounds>>& GetJointBounds() const { return m_JointBounds; }

private:
    /// `SetData` for a new mesh, which nothing draws yet.
    void Assign(GeometryData data, std::vector<IndexRange> submeshes, std::vector<Matrix4x4> bindPoses);

    Geometry m_Geometry;
    std::vector<IndexRange> m_Submeshes;
    std::vector<Matrix4x4> m_BindPoses;
    Bounds m_Bounds;
    std::vector<std::optional<Bounds>> m_JointBounds;
};

}  // namespace engine
