#pragma once

#include "platform/render/meshes/geometry.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/rect_mask.h"

namespace engine {

class DrawQueue;

/// One graphic's turn in the drawing order, with what it inherits from above.
struct CanvasItem {
    /// A mask's graphic has two turns: it marks the stencil buffer before its children, and wipes the mark after them.
    enum class Role { Plain, Mask, HiddenMask, MaskEnd };

    bool operator==(const CanvasItem&) const = default;

    Ref<Graphic> graphic;
    Ref<Canvas> canvas;  // the nearest
    Ref<RectMask> clip;  // the nearest
    Role role = Role::Plain;
    int maskDepth = 0;
    float alpha = 1;
};

/// Joins the meshes of a sorting canvas into few draw calls, in the root canvas's space. It keeps their vertices, and
/// gathers anew only those of the graphics that have changed.
class CanvasBatcher {
public:
    /// What a draw call's graphics have in common.
    struct Look {
        bool operator==(const Look&) const = default;

        Ref<Material> material;
        Ref<Texture> texture;
        std::optional<Rect> clip;
        CanvasItem::Role role = CanvasItem::Role::Plain;
        int maskDepth = 0;
    };

    struct Batch {
        Look look;
        std::optional<Rect> area;  // none: it may cover anything
        std::vector<std::size_t> items;
        IndexRange range;
    };

    /// One bit of the stencil buffer each.
    static constexpr int kMostMasks = 8;

    explicit CanvasBatcher(Canvas& canvas) : m_Canvas(canvas) {}

    const std::vector<CanvasItem>& GetItems() const { return m_Items; }
    void SetItems(std::vector<CanvasItem> items);
    void Invalidate();
    void InvalidateItem(std::size_t index);

    const std::vector<Batch>& GetBatches();
    void CollectDraws(DrawQueue& queue);

private:
    /// What is kept of one item.
    struct Piece {
        bool isStale = true;
        bool isShown = false;
        std::size_t firstVertex = 0;
        std::size_t vertexRoom = 0;
        std::vector<std::uint32_t> indices;  // into the canvas's vertices
        std::optional<Rect> area;
        Look look;
    };

    bool ShowsIn(const DrawQueue& queue) const;
    void GatherStalePieces(std::vector<Vertex>& vertices);
    static void Gather(Piece& piece, const CanvasItem& item, const Matrix4x4& worldToRoot,
                       std::vector<Vertex>& vertices);
    void FormBatches(std::vector<std::uint32_t>& indices);
    Batch& BatchFor(const Piece& piece);

    Canvas& m_Canvas;
    std::vector<CanvasItem> m_Items;
    std::vector<Piece> m_Pieces;  // one for each item, or empty when all are stale
    std::vector<Batch> m_Batches;
    Geometry m_Geometry;
    bool m_IsStale = false;
};

}  // namespace engine
