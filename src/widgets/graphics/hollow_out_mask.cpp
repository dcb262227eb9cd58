#include "widgets/graphics/hollow_out_mask.h"

#include "platform/ui/rect/rect_utility.h"

using namespace engine;

namespace {

const RegisterComponent<HollowOutMask> kHollowOutMaskType("HollowOutMask");

constexpr int kCorners = 4;

/// Clockwise from the top left.
void AddCorners(VertexBuilder& mesh, Vector2 min, Vector2 max, Color32 color) {
    for (const Vector2 corner : {Vector2(min.x, max.y), max, Vector2(max.x, min.y), min}) {
        mesh.AddVertex(Vector3(corner), color, {});
    }
}

}  // namespace

void HollowOutMask::Describe(Fields<HollowOutMask>& fields) {
    fields.Include<Graphic>().Add("IsHollowEvent", &HollowOutMask::IsHollowEvent);
}

void HollowOutMask::SetTarget(Ref<RectTransform> target) {
    m_bAutoRefresh = static_cast<bool>(target);
    m_Target = std::move(target);
    _RefreshView();
}

void HollowOutMask::OnFrame() {
    // Every frame rather than on a changed pose, since a target can also change its size alone.
    if (m_bAutoRefresh && m_Target) _RefreshView();
}

void HollowOutMask::_RefreshView() {
    if (!m_Target || m_Target->GetLocalScale() == Vector3::Zero()) return _SetTarget({}, {});
    const Vector2 position = m_Target->GetLocalPosition().XY();
    _SetTarget(position + m_Target->GetRect().Min(), position + m_Target->GetRect().Max());
}

void HollowOutMask::_SetTarget(Vector2 min, Vector2 max) {
    if (Vector2::Approximately(min, m_targetMin) && Vector2::Approximately(max, m_targetMax)) return;
    m_targetMin = min;
    m_targetMax = max;
    SetAllDirty();
}

void HollowOutMask::FillMesh(VertexBuilder& mesh) {
    if (m_targetMin == Vector2::Zero() && m_targetMax == Vector2::Zero()) return Graphic::FillMesh(mesh);
    const Rect outline = rectTransform().GetRect();
    AddCorners(mesh, outline.Min(), outline.Max(), Color32(m_Color));
    AddCorners(mesh, m_targetMin, m_targetMax, Color32(m_Color));
    for (int outer = 0; outer < kCorners; ++outer) {
        const int next = (outer + 1) % kCorners;
        mesh.AddTriangle(outer + kCorners, outer, next);
        mesh.AddTriangle(outer + kCorners, next, next + kCorners);
    }
}

bool HollowOutMask::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& camera) {
    return !IsHollowEvent || !m_Target || !RectUtility::ContainsScreenPoint(*m_Target, screenPoint, camera);
}
