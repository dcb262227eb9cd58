#include "platform/ui/canvas/canvas_batcher.h"

#include "platform/render/pipeline/draw_queue.h"

namespace engine {
namespace {

using Role = CanvasItem::Role;

constexpr float kLeastAlpha = 1.0F / 512;
/// How many batches a graphic may pass, where it overlaps none of them, to join an earlier one.
constexpr int kMostBatchesPassed = 8;

/// Masks take the stencil buffer's bits from the top, which leaves small values to effects.
int StencilBitsOf(int maskCount) {
    return (0xFF00 >> maskCount) & 0xFF;
}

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

std::optional<Rect> Intersect(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (a && b) return a->Intersection(*b);
    return a ? a : b;
}

/// None for vertices that leave the canvas's plane, since perspective may show them anywhere.
std::optional<Rect> FlatAreaOf(std::span<const Vertex> vertices) {
    constexpr float kFlat = 0.1F;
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

std::optional<Rect> Unite(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (!a || !b) return std::nullopt;
    return Rect::MinMax(Vector2::Min(a->Min(), b->Min()), Vector2::Max(a->Max(), b->Max()));
}

void AppendVertices(const VertexBuilder& mesh, const Matrix4x4& matrix, Color tint, std::vector<Vertex>& vertices) {
    const bool isTinted = tint != Color::White();
    for (const UiVertex& vertex : mesh.Vertices()) {
        const Color32 color = isTinted ? Color32(vertex.color.ToColor() * tint) : vertex.color;
        vertices.push_back({matrix.MultiplyPoint3x4(vertex.position), color, vertex.uv0, vertex.uv1});
    }
}

}  // namespace

void CanvasBatcher::SetItems(std::vector<CanvasItem> items) {
    if (items == m_Items) return;
    m_Items = std::move(items);
    Invalidate();
}

void CanvasBatcher::Invalidate() {
    m_IsStale = true;
    m_Batches.clear();  // lets go of their textures
}

const std::vector<CanvasBatcher::Batch>& CanvasBatcher::GetBatches() {
    if (std::exchange(m_IsStale, false)) Rebuild();
    return m_Batches;
}

void CanvasBatcher::Rebuild() {
    GeometryData& data = m_Geometry.Edit();
    data.Clear();
    const Matrix4x4 worldToRoot = m_Canvas.GetRootCanvas().transform().WorldToLocalMatrix();

    Ref<RectMask> mask;
    std::optional<Rect> maskRect;
    for (const CanvasItem& item : m_Items) {
        if (!item.graphic) continue;
        if (item.clip != mask) {
            mask = item.clip;
            maskRect = mask ? std::optional(mask->GetClipRect()) : std::nullopt;
        }
        Append(item, worldToRoot, Intersect(maskRect, item.graphic->GetClipRect()), data);
    }

    for (Batch& batch : m_Batches) {
        batch.range = {static_cast<int>(data.indices.size()), static_cast<int>(batch.indices.size())};
        data.indices.insert(data.indices.end(), batch.indices.begin(), batch.indices.end());
    }
}

void CanvasBatcher::Append(const CanvasItem& item, const Matrix4x4& worldToRoot, std::optional<Rect> clip,
                           GeometryData& data) {
    const Graphic& graphic = *item.graphic;
    const VertexBuilder& mesh = graphic.GetMesh();
    Color tint = graphic.GetTint();
    tint.a *= item.alpha;
    // A hidden mask keeps its shape however faint its group is.
    if (item.role == Role::HiddenMask || item.role == Role::MaskEnd) tint = Color::White();
    if (mesh.Indices().empty() || tint.a < kLeastAlpha) return;

    const std::size_t first = data.vertices.size();
    AppendVertices(mesh, worldToRoot * graphic.transform().LocalToWorldMatrix(), tint, data.vertices);
    const std::optional<Rect> area = FlatAreaOf(std::span(data.vertices).subspan(first));
    if (clip && area && !clip->Overlaps(*area)) return data.vertices.resize(first);

    Batch& batch = BatchFor({graphic.GetMaterial(), graphic.GetMainTexture(), clip, item.role, item.maskDepth}, area);
    for (const std::uint32_t index : mesh.Indices()) batch.indices.push_back(first + index);
}

CanvasBatcher::Batch& CanvasBatcher::BatchFor(Look look, std::optional<Rect> area) {
    const int count = static_cast<int>(m_Batches.size());
    for (int index = count - 1; index >= std::max(0, count - 1 - kMostBatchesPassed); --index) {
        Batch& batch = m_Batches[index];
        if (look.role != Role::Plain || batch.look.role != Role::Plain) break;
        if (batch.look == look) {
            batch.area = Unite(batch.area, area);
            return batch;
        }
        if (!area || !batch.area || area->Overlaps(*batch.area)) break;
    }
    return m_Batches.emplace_back(Batch{std::move(look), area});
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
