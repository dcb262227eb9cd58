/*
 * Holds the mesh, tint and clip rectangle of one drawn element and asks only for the work that a
 * change needs. A change of vertices queues the element once with `CanvasUpdate`, which later
 * calls `RebuildMesh`, while tint, material and clip changes just call `Redraw`. Pointer tests
 * don't look at the mesh: they use the rectangle, the canvas groups and the filters up the
 * hierarchy.
 */
#include "platform/ui/graphics/graphic.h"

#include "platform/base/single.h"
#include "platform/scene/routines/waits.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/canvas/canvas_stack.h"
#include "platform/ui/canvas/canvas_update.h"
#include "platform/ui/events/raycast_filter.h"
#include "platform/ui/graphics/mesh_effect.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/rect/rect_utility.h"

namespace engine {
namespace {

const RegisterComponent<Graphic> kGraphicType("Graphic");

}  // namespace

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::m_Color)
        .Add("material", &Graphic::m_Material)
        .Add("raycastTarget", &Graphic::m_IsRaycastTarget)
        .Add("maskable", &Graphic::m_IsMaskable);
}

void Graphic::SetColor(Color color) {
    if (Change(m_Color, color)) SetVerticesDirty();
}

void Graphic::SetTint(Color tint) {
    // A running fade would overwrite the new tint on its next frame. The goal is set along with
    // the tint because `CrossFadeAlpha` and `OnDisabled` start from it.
    m_Fade.Stop();
    m_TintGoal = tint;
    if (Change(m_Tint, tint)) Redraw();
}

void Graphic::CrossFadeColor(Color tint, float seconds) {
    // The negated comparison also sends a NaN duration down the immediate path.
    if (!(seconds > 0) || !IsActiveAndEnabled() || !gameObject().IsActiveInHierarchy()) return SetTint(tint);
    m_Fade.Stop();
    m_TintGoal = tint;
    if (m_Tint != tint) m_Fade = StartRoutine(FadeTint(seconds));
}

Routine Graphic::FadeTint(float seconds) {
    const Color start = m_Tint;
    float elapsed = 0;
    while (elapsed < seconds) {
        co_await NextFrame();
        elapsed += Time::GetUnscaledDeltaTime();
        // The last step takes the goal itself, so the fade ends on it exactly. With 0.2 seconds
        // and frames of 0.15, the first step is at 0.75 and the second, at 0.3 seconds, is the
        // goal.
        m_Tint = elapsed < seconds ? Color::Lerp(start, m_TintGoal, elapsed / seconds) : m_TintGoal;
        Redraw();
    }
}

Ref<Material> Graphic::GetMaterial() const {
    return m_Material ? m_Material : Material::Default(ShaderNames::kUi);
}

void Graphic::SetMaterial(Ref<Material> material) {
    m_Material = material;
    SetMaterialDirty();
}

void Graphic::SetMaskable(bool isMaskable) {
    if (Change(m_IsMaskable, isMaskable)) CanvasStack::Invalidate();
}

void Graphic::SetClipRect(std::optional<Rect> rect) {
    if (Change(m_ClipRect, rect)) Redraw();
}

void Graphic::SetVerticesDirty() {
    if (!IsActiveAndEnabled()) return;
    // The flag keeps the graphic from being queued twice before a rebuild, though the signal still
    // fires for each call.
    if (!std::exchange(m_IsMeshQueued, true)) Single<CanvasUpdate>().QueueMesh(*this);
    VerticesDirtied.Fire();
}

void Graphic::SetLayoutDirty() {
    if (IsActiveAndEnabled()) Layout::MarkForRebuild(rectTransform());
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::RebuildMesh() {
    // Cleared ahead of the early return, or a graphic disabled while queued could never be queued
    // again. A change made during the rebuild also queues a new one.
    m_IsMeshQueued = false;
    if (!IsActiveAndEnabled()) return;
    Redraw();

    // Built aside, so that a failure halfway leaves no mesh rather than a broken one.
    VertexBuilder mesh = std::exchange(m_Mesh, {});
    mesh.Clear();
    const Rect rect = rectTransform().GetRect();
    // A rectangle with a negative size gets no fill, but the effects still run on the empty mesh.
    if (rect.width >= 0 && rect.height >= 0) FillMesh(mesh);
    ForEachEnabled<MeshEffect>(gameObject(), [&](MeshEffect& effect) { effect.ModifyMesh(mesh); });
    mesh.CheckIndices();
    m_Mesh = std::move(mesh);
}

void Graphic::FillMesh(VertexBuilder& mesh) {
    mesh.AddRect(GetPixelAdjustedRect(), Color32(m_Color), {0, 0, 1, 1});
}

Vector2 Graphic::PixelAdjustPoint(Vector2 point) const {
    const Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsPixelPerfect()) return point;

    const RectTransform& root = canvas->GetRootCanvas().rectTransform();
    const float scale = canvas->GetScaleFactor();
    const Vector3 onRoot = root.InverseTransformPoint(transform().TransformPoint(Vector3(point)));
    const Vector2 pixel = (onRoot.XY() - root.GetRect().Min()) * scale;
    // Rounds in pixels and goes back to canvas units. At a scale of 2, a point 10.3 units from the
    // root's corner is at pixel 20.6, which rounds to 21, a shift of 0.2 units.
    const Vector2 shift = (Vector2(Mathf::Round(pixel.x), Mathf::Round(pixel.y)) - pixel) / scale;
    // The shift passes through world space as a vector, so that rotation and scale between the
    // root and this object are respected.
    return point + transform().InverseTransformVector(root.TransformVector(Vector3(shift))).XY();
}

Rect Graphic::GetPixelAdjustedRect() const {
    const Rect rect = rectTransform().GetRect();
    // Each corner is rounded by itself, so the size can change slightly as well as the position.
    return Rect::MinMax(PixelAdjustPoint(rect.Min()), PixelAdjustPoint(rect.Max()));
}

bool Graphic::Raycast(Vector2 screenPoint, const Ref<Camera>& camera) const {
    if (!RectUtility::ContainsScreenPoint(rectTransform(), screenPoint, camera)) return false;
    if (!CanvasGroup::AllowsRaycasts(transform())) return false;

    bool passes = true;
    for (const Transform* node = &transform(); node && passes; node = node->GetParent().Get()) {
        ForEachEnabled<RaycastFilter>(node->gameObject(), [&](RaycastFilter& filter) {
            // The walk over one object's filters can't be stopped, so once one has refused, the
            // rest are skipped here.
            passes = passes && filter.IsRaycastLocationValid(screenPoint, camera);
        });
        const Canvas* canvas = FindEnabled<Canvas>(node->gameObject());
        // A canvas with its own sorting cuts the graphic off from filters higher up. Those on the
        // canvas's own object have been asked by now.
        if (canvas && canvas->GetOverrideSorting()) break;
    }
    return passes;
}

void Graphic::SetFixedSize(Vector2 size) {
    RectTransform& rect = rectTransform();
    // With both anchors at one point, the parent's size adds nothing and the size delta is the
    // whole size.
    rect.SetAnchorMax(rect.GetAnchorMin());
    rect.SetSizeDelta(size);
}

void Graphic::OnEnabled() {
    CanvasElement::OnEnabled();
    SetAllDirty();
}

void Graphic::OnDisabled() {
    CanvasElement::OnDisabled();
    // Ends a running fade at its goal, so that the graphic comes back with the final tint and not
    // one from halfway.
    SetTint(m_TintGoal);
    // Called directly, because `SetLayoutDirty` does nothing for an inactive graphic.
    Layout::MarkForRebuild(rectTransform());
}

void Graphic::OnParentChanged() {
    CanvasElement::OnParentChanged();
    if (IsActiveAndEnabled()) SetAllDirty();
}

void Graphic::OnRectChanged() {
    if (!IsActiveAndEnabled()) return;
    SetVerticesDirty();
    SetLayoutDirty();
}

}  // namespace engine
