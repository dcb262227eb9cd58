/*
 * Turns a canvas's items into draw calls. The graphics' vertices share one buffer, in which each
 * item's piece records its range, look and area. Changes just mark what is stale; the work waits
 * for GetBatches, which refreshes the stale pieces first, then groups the shown ones into batches
 * and writes the indices afresh. CollectDraws asks for the batches once the canvas proves visible
 * to the queue, and takes stencil, cutoff and colour writes from each batch's role.
 */
#include "platform/ui/canvas/canvas_batcher.h"

#include "platform/render/pipeline/draw_queue.h"

namespace engine {
namespace {

using Role = CanvasItem::Role;

// Below this an alpha rounds to 0 in eight bits, since 255 / 512 is just under one half.
constexpr float kLeastAlpha = 1.0F / 512;
/// How many batches a graphic may pass, where it overlaps none of them, to join an earlier one.
constexpr int kMostBatchesPassed = 8;

/// Masks take the stencil buffer's bits from the top, which leaves small values to effects.
int StencilBitsOf(int maskCount) {
    // No mask gives 0, one gives 0x80, two give 0xC0 and eight give 0xFF.
    return (0xFF00 >> maskCount) & 0xFF;
}

// A plain graphic tests the bits of the masks around it and changes none. A mask at depth 1 tests
// 0x80, the outer mask's bit, and writes 0x40, its own, so it marks only what lies inside the
// outer one. Its end has the same depth, and so zeroes the same bit.
std::optional<StencilState> StencilOf(Role role, int maskDepth) {
    const int outer = StencilBitsOf(maskDepth);
    if (role == Role::Plain) {
        if (maskDepth == 0) return std::nullopt;
        return StencilState{outer, Comparison::Equal, StencilOp::Keep, outer, 0};
    }
    const int all = StencilBitsOf(maskDepth + 1);
    const StencilOp write = role == Role::MaskEnd ? StencilOp::Zero : StencilOp::Replace;
    return StencilState{all, Comparison::Equal, write, outer, all & ~outer};
}

// A missing rectangle sets no limit here, so the other one decides.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (a && b) return a->Intersection(*b);
    return a ? a : b;
}

/// None for vertices that leave the canvas's plane, since perspective may show them anywhere.
std::optional<Rect> FlatAreaOf(std::span<const Vertex> vertices) {
    constexpr float kFlat = 0.1F;
    // The bounds start from the first vertex, so the span must not be empty.
    Vector2 min = vertices.front().position.XY();
    Vector2 max = min;
    for (const Vertex& vertex : vertices) {
        const Vector3& p = vertex.position;
        if (std::abs(p.z) > kFlat) return std::nullopt;
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::MinMax(min, max);
}

// A missing area means anywhere, so it outweighs a known one, unlike in Intersect.
std::optional<Rect> Unite(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (!a || !b) return std::nullopt;
    return Rect::MinMax(Vector2::Min(a->Min(), b->Min()), Vector2::Max(a->Max(), b->Max()));
}

void CopyVertices(std::span<const UiVertex> source, const Matrix4x4& matrix, Color tint, std::span<Vertex> target) {
    const bool isTinted = tint != Color::White();
    std::ranges::transform(source, target.begin(), [&](const UiVertex& vertex) {
        const Color32 color = isTinted ? Color32(vertex.color.ToColor() * tint) : vertex.color;
        return Vertex{matrix.MultiplyPoint3x4(vertex.position), color, vertex.uv0, vertex.uv1};
    });
}

Color TintOf(const CanvasItem& item) {
    // A hidden mask keeps its shape however faint its group is.
    if (item.role == Role::HiddenMask || item.role == Role::MaskEnd) return Color::White();
    const Color tint = item.graphic->GetTint();
    return tint.WithAlpha(tint.a * item.alpha);
}

}  // namespace

void CanvasBatcher::SetItems(std::vector<CanvasItem> items) {
    if (items == m_Items) return;
    m_Items = std::move(items);
    Invalidate();
}

void CanvasBatcher::Invalidate() {
    m_IsStale = true;
    m_Pieces.clear();
    m_Batches.clear();
}

void CanvasBatcher::InvalidateItem(std::size_t index) {
    m_IsStale = true;
    // While the pieces are cleared there is nothing to mark: GetBatches makes new ones, which
    // start out stale.
    if (index < m_Pieces.size()) m_Pieces[index].isStale = true;
}

const std::vector<CanvasBatcher::Batch>& CanvasBatcher::GetBatches() {
    if (!std::exchange(m_IsStale, false)) return m_Batches;
    GeometryData& data = m_Geometry.Edit();
    if (m_Pieces.empty()) {
        m_Pieces.resize(m_Items.size());
        // New pieces have no room yet and append theirs, so the old vertices must go first.
        data.vertices.clear();
    }
    GatherStalePieces(data.vertices);
    FormBatches(data.indices);
    return m_Batches;
}

void CanvasBatcher::GatherStalePieces(std::vector<Vertex>& vertices) {
    const Matrix4x4 worldToRoot = m_Canvas.GetRootCanvas().transform().WorldToLocalMatrix();
    Ref<RectMask> mask;
    std::optional<Rect> maskRect;
    for (std::size_t index = 0; index < m_Items.size(); ++index) {
        const CanvasItem& item = m_Items[index];
        Piece& piece = m_Pieces[index];
        if (!std::exchange(piece.isStale, false)) continue;
        // Cleared first, so that a piece whose graphic is gone, or whose gathering stops early,
        // stays out of the batches.
        piece.isShown = false;
        if (!item.graphic) continue;

        if (item.clip != mask) {
            mask = item.clip;
            maskRect = mask ? std::optional(mask->GetClipRect()) : std::nullopt;
        }
        const Graphic& graphic = *item.graphic;
        const std::optional<Rect> clip = Intersect(maskRect, graphic.GetClipRect());
        piece.look = {graphic.GetMaterial(), graphic.GetMainTexture(), clip, item.role, item.maskDepth};
        Gather(piece, item, worldToRoot, vertices);
    }
}

void CanvasBatcher::Gather(Piece& piece, const CanvasItem& item, const Matrix4x4& worldToRoot,
                           std::vector<Vertex>& vertices) {
    const VertexBuilder& mesh = item.graphic->GetMesh();
    const Color tint = TintOf(item);
    if (mesh.Indices().empty() || tint.a < kLeastAlpha) return;

    const std::size_t count = mesh.Vertices().size();
    // A mesh that outgrows its room moves to the end of the buffer; one that fits is overwritten
    // in place. Growing from 4 vertices to 6 takes room for 8, and 9 later take 16.
    if (count > piece.vertexRoom) {
        // Doubling bounds the room that a growing mesh leaves behind.
        piece.vertexRoom = std::max(count, 2 * piece.vertexRoom);
        piece.firstVertex = vertices.size();
        vertices.resize(vertices.size() + piece.vertexRoom);
    }
    // Taken after the resize, which may move the whole buffer.
    const std::span<Vertex> own = std::span(vertices).subspan(piece.firstVertex, count);
    CopyVertices(mesh.Vertices(), worldToRoot * item.graphic->transform().LocalToWorldMatrix(), tint, own);
    piece.indices.assign(mesh.Indices().begin(), mesh.Indices().end());
    // A mesh counts from its own first vertex, but the canvas's graphics are drawn from one shared
    // buffer.
    for (std::uint32_t& index : piece.indices) index += piece.firstVertex;

    piece.area = FlatAreaOf(own);
    // A piece of unknown area is shown, since nothing proves that it is clipped away.
    piece.isShown = !piece.look.clip || !piece.area || piece.look.clip->Overlaps(*piece.area);
}

void CanvasBatcher::FormBatches(std::vector<std::uint32_t>& indices) {
    m_Batches.clear();
    for (std::size_t index = 0; index < m_Pieces.size(); ++index) {
        if (m_Pieces[index].isShown) BatchFor(m_Pieces[index]).items.push_back(index);
    }

    indices.clear();
    for (Batch& batch : m_Batches) {
        batch.range.first = static_cast<int>(indices.size());
        for (const std::size_t item : batch.items) {
            indices.insert(indices.end(), m_Pieces[item].indices.begin(), m_Pieces[item].indices.end());
        }
        batch.range.count = static_cast<int>(indices.size()) - batch.range.first;
    }
}

// Looks back from the newest batch for one of the same look. With 20 batches it tries 19 down to
// 11: the newest and eight more.
CanvasBatcher::Batch& CanvasBatcher::BatchFor(const Piece& piece) {
    const int count = static_cast<int>(m_Batches.size());
    for (int index = count - 1; index >= std::max(0, count - 1 - kMostBatchesPassed); --index) {
        Batch& batch = m_Batches[index];
        // Stencil marks depend on the drawing order, so nothing joins a mask's batch or passes it.
        if (piece.look.role != Role::Plain || batch.look.role != Role::Plain) break;
        // Overlap does no harm here: a batch draws its items in order, so the newcomer still lands
        // on top.
        if (batch.look == piece.look) {
            batch.area = Unite(batch.area, piece.area);
            return batch;
        }
        // Joining a batch further back would put the piece beneath this one, which shows where
        // they overlap. An unknown area counts as overlapping.
        if (!piece.area || !batch.area || piece.area->Overlaps(*batch.area)) break;
    }
    return m_Batches.emplace_back(Batch{piece.look, piece.area});
}

bool CanvasBatcher::ShowsIn(const DrawQueue& queue) const {
    if (m_Canvas.IsOverlay()) return !queue.GetCamera();
    const bool hasOneCamera = m_Canvas.GetRenderMode() == RenderMode::ScreenSpaceCamera;
    if (hasOneCamera && m_Canvas.GetWorldCamera() != queue.GetCamera()) return false;

    const int layer = m_Canvas.gameObject().GetLayer();
    return queue.SeesLayer(layer == Layers::kDefault ? m_Canvas.GetRootCanvas().gameObject().GetLayer() : layer);
}

void CanvasBatcher::CollectDraws(DrawQueue& queue) {
    if (m_Items.empty() || !ShowsIn(queue)) return;

    // One order for all batches, whatever their materials say, keeps them in sequence.
    const DrawOrder order{m_Canvas.GetSortingLayerValue(), m_Canvas.GetSortingOrder(), RenderQueue::kTransparent,
                          m_Canvas.GetSortingPosition()};
    DrawCall call;
    call.geometry = &m_Geometry;
    call.localToWorld = m_Canvas.GetRootCanvas().transform().LocalToWorldMatrix();
    call.layer = m_Canvas.gameObject().GetLayer();
    for (const Batch& batch : GetBatches()) {
        const Look& look = batch.look;
        call.range = batch.range;
        call.material = (look.material ? look.material : Material::Default(ShaderNames::kUi)).Get();
        call.mainTexture = look.texture.Get();
        call.clipRect = look.clip;
        call.stencil = StencilOf(look.role, look.maskDepth);
        call.writesColor = look.role == Role::Plain || look.role == Role::Mask;
        call.alphaCutoff = look.role == Role::Plain ? 0 : kLeastAlpha;
        queue.Add(call, order);
    }
}

}  // namespace engine
