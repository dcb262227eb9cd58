/*
 * Gathers the draw calls for one view and puts them in drawing order. The constructor sets what
 * sources are tested against, `Collect` has them push calls through `Add`, and the sort moves
 * pointers, not the entries.
 */
#include "platform/render/pipeline/draw_queue.h"

#include "platform/render/cameras/camera.h"
#include "platform/render/pipeline/draw_source.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

/// Opaque things go near to far, so that hidden pixels are not shaded; the others far to near, so that they blend.
auto SortKey(const DrawQueue::Entry* entry) {
    const DrawOrder& order = entry->order;
    // Distances 2 and 5 stay 2, 5 for opaque entries, but become -5, -2 for the others.
    return std::tuple(!entry->IsOpaque(), order.sortingLayer, order.sortingOrder, order.renderQueue,
                      entry->IsOpaque() ? entry->distance : -entry->distance);
}

}  // namespace

DrawQueue::DrawQueue(const Camera* camera) : m_Camera(camera) {
    if (!camera) return;
    m_CullingMask = camera->cullingMask;
    m_Frustum = Frustum(camera->GetProjectionMatrix() * camera->GetWorldToCameraMatrix());
    m_Eye = camera->transform().GetPosition();
    m_Forward = camera->transform().GetForward();
}

void DrawQueue::Add(const DrawCall& call, const DrawOrder& order) {
    if (!call.geometry || !call.material || call.range.count <= 0) return;
    // Measured along the view direction, not straight to the eye. A NaN would break the ordering
    // that the sort relies on, so it counts as 0.
    const float distance = Vector3::Dot(order.position - m_Eye, m_Forward);
    m_Entries.push_back({call, order, std::isfinite(distance) ? distance : 0});
}

std::vector<const DrawQueue::Entry*> DrawQueue::Collect() {
    DrawSource::CollectAll(*this);
    std::vector<const Entry*> sorted;
    sorted.reserve(m_Entries.size());
    for (const Entry& entry : m_Entries) sorted.push_back(&entry);
    std::ranges::stable_sort(sorted, {}, SortKey);
    return sorted;
}

}  // namespace engine
