/*
 * Keeps anchors, pivot, anchored position and size delta in step with the rectangle and local
 * position they imply. Setters store their values and call Refresh, which recalculates this
 * rectangle and, where it changed, the rectangles of its children, and then notifies the resized
 * objects. It also works the other way: a local position set from outside is turned back into an
 * anchored position. Shorthands from content are folded into the same members before the refresh.
 */
#include "platform/ui/rect/rect_transform.h"

#include "platform/base/error.h"
#include "platform/scene/component_type.h"
#include "platform/ui/canvas/canvas_stack.h"
#include "platform/ui/layout/layout.h"

namespace engine {
namespace {

const RegisterComponent<RectTransform> kRectTransformType("RectTransform");

// Runs before a setter stores anything, so a refused value leaves the rectangle as it was.
void RequireFinite(const RectTransform& rect, std::initializer_list<Vector2> values) {
    for (const Vector2 value : values) {
        if (!Vector3(value).IsFinite()) throw Error("the rectangle of {0} takes only finite numbers", rect.GetName());
    }
}

}  // namespace

EnumNames NamesOf(RectEdge) {
    using enum RectEdge;
    return {{"Left", Left}, {"Right", Right}, {"Top", Top}, {"Bottom", Bottom}};
}

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Include<Transform>()
        .Add("anchorMin", &RectTransform::m_AnchorMin)
        .Add("anchorMax", &RectTransform::m_AnchorMax)
        .Add("pivot", &RectTransform::m_Pivot)
        .Add("anchoredPosition", &RectTransform::m_AnchoredPosition)
        .Add("sizeDelta", &RectTransform::m_SizeDelta)
        .Add("at", &RectTransform::m_AnchoredPosition)
        .Add("size", &RectTransform::m_SizeDelta)
        .Add("dock", &RectTransform::m_Dock)
        .Add("anchors", &RectTransform::m_Anchors)
        .Add("margins", &RectTransform::m_Margins);
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rect = dynamic_cast<RectTransform*>(&object.transform())) return *rect;
    return *object.AddComponent<RectTransform>();
}

RectTransform& RectTransform::Create(std::string name, Transform& parent) {
    const Ref<GameObject> object = GameObject::Create(std::move(name), parent);
    object->SetLayer(parent.gameObject().GetLayer());
    RectTransform& rect = Of(*object);
    // The upgrade keeps the local position, which need not be the parent's centre. In a parent of
    // 200 x 100 with pivot (0, 0), local (0, 0) reads as anchored (-100, -50), and zeroing that
    // moves the child to the centre.
    rect.SetAnchoredPosition({});
    return rect;
}

RectTransform* RectTransform::GetParentRect() const {
    return dynamic_cast<RectTransform*>(GetParent().Get());
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    RequireFinite(*this, {min, max});
    m_AnchorMin = min;
    m_AnchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vector2 pivot) {
    RequireFinite(*this, {pivot});
    m_Pivot = pivot;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    RequireFinite(*this, {position});
    m_AnchoredPosition = position;
    Refresh();
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    // Recalculate carries the current z over, so z is stored here first, and x and y then follow
    // from the anchored position.
    SetLocalPosition(Vector3(GetLocalPosition().XY(), position.z));
    SetAnchoredPosition(position.XY());
}

void RectTransform::SetSizeDelta(Vector2 size) {
    RequireFinite(*this, {size});
    m_SizeDelta = size;
    Refresh();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // An infinity or NaN in either argument survives the subtraction, so testing the difference
    // covers both, and an overflow as well.
    RequireFinite(*this, {max - min});
    m_SizeDelta = max - min;
    m_AnchoredPosition = min + Vector2::Scale(m_SizeDelta, m_Pivot);
    Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 delta = m_SizeDelta;
    // Solves size = parent size * anchor span + delta for the delta. In a parent 400 wide with a
    // span of 0.5, a width of 300 needs 100.
    delta[axis] = size - ParentArea().Size()[axis] * (m_AnchorMax[axis] - m_AnchorMin[axis]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    RequireFinite(*this, {{inset, size}});
    const int axis = edge == RectEdge::Left || edge == RectEdge::Right ? 0 : 1;
    const bool isHighEdge = edge == RectEdge::Right || edge == RectEdge::Top;
    m_AnchorMin[axis] = isHighEdge ? 1 : 0;
    m_AnchorMax[axis] = m_AnchorMin[axis];
    m_SizeDelta[axis] = size;
    // The position is that of the pivot, measured from the edge. With inset 10, size 40 and pivot
    // 0.5 it is 30 from the left edge, and -30 from the top, since y is up.
    m_AnchoredPosition[axis] = isHighEdge ? -inset - size * (1 - m_Pivot[axis]) : inset + size * m_Pivot[axis];
    Refresh();
}

void RectTransform::FillParent() {
    m_AnchorMin = Vector2::Zero();
    m_AnchorMax = Vector2::One();
    SetOffsets({}, {});
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect& r = m_Rect;
    return {{{r.x, r.y, 0}, {r.x, r.YMax(), 0}, {r.XMax(), r.YMax(), 0}, {r.XMax(), r.y, 0}}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

void RectTransform::OnFieldsChanged() {
    Transform::OnFieldsChanged();
    // A mismatch with m_PlacedAt means that the local position was written directly. It is taken
    // over before the shorthands are applied, because it overwrites the anchored position they may
    // set, and before Refresh, which would move the object back.
    const bool hasClipMovedIt = gameObject().IsActiveInHierarchy() && GetLocalPosition().XY() != m_PlacedAt;
    if (hasClipMovedIt) OnLocalPositionSet();
    ApplyShorthands();
    Refresh();
}

void RectTransform::ApplyShorthands() {
    // A dock wins over anchors when both are given.
    const std::optional<Anchors> anchors = m_Dock ? m_Dock : m_Anchors;
    if (anchors) {
        m_AnchorMin = anchors->min;
        m_AnchorMax = anchors->max;
    }
    // The pivot goes where the anchors are, so TopLeft gives (0, 1) and Fill gives (0.5, 0.5).
    // This has to precede the margins, whose position depends on the pivot.
    if (m_Dock) m_Pivot = (m_AnchorMin + m_AnchorMax) / 2;
    // Anchors without margins count as having margins of 0, so a stretched axis fills its span
    // exactly.
    if (anchors || m_Margins) ApplyMargins(m_Margins.value_or(RectOffset()));
    // Left in place, these would override later changes to the anchors at the next field change.
    m_Dock.reset();
    m_Anchors.reset();
    m_Margins.reset();
}

void RectTransform::ApplyMargins(const RectOffset& margins) {
    const Vector2 lowMargins(margins.left, margins.bottom);
    for (const int axis : {0, 1}) {
        // An axis pinned to a point has no span to inset, so it keeps its size and position.
        if (m_AnchorMin[axis] == m_AnchorMax[axis]) continue;
        m_SizeDelta[axis] = -margins.Total()[axis];
        // Left 10 and right 30 with pivot 0.5 give a delta of -40 and a position of 10 - 20 = -10.
        // In a parent 200 wide, that is a width of 160 starting 10 from the left.
        m_AnchoredPosition[axis] = lowMargins[axis] + m_SizeDelta[axis] * m_Pivot[axis];
    }
}

void RectTransform::OnEnabled() {
    MarkParentLayout();
}

void RectTransform::OnDisabled() {
    MarkParentLayout();
}

void RectTransform::OnChildrenChanged() {
    CanvasStack::Invalidate();
    if (gameObject().IsActiveInHierarchy() && Layout::HasGroup(gameObject())) Layout::MarkForRebuild(*this);
}

void RectTransform::MarkParentLayout() const {
    RectTransform* parent = GetParentRect();
    // Whether this object is active decides if the parent's group places it, so the group has to
    // run again.
    if (parent && Layout::HasGroup(parent->gameObject())) Layout::MarkForRebuild(*parent);
}

void RectTransform::OnLocalPositionSet() {
    m_PlacedAt = GetLocalPosition().XY();
    // The inverse of the sum in Recalculate, so a following Refresh leaves the object where it was
    // put.
    m_AnchoredPosition = m_PlacedAt - AnchorPoint(ParentArea());
}

void RectTransform::OnReparented(bool keptWorldPose) {
    // With the world pose kept, the new local position counts and the anchored one is derived from
    // it. Otherwise the anchored position stays and Refresh moves the object within its new
    // parent.
    if (keptWorldPose) OnLocalPositionSet();
    Refresh();
}

void RectTransform::OnUpgraded() {
    // While content is loaded the parent's rectangle is not final, so nothing may be derived from it.
    m_AnchoredPosition = GetLocalPosition().XY();
    if (!gameObject().IsTemplate()) OnLocalPositionSet();
    Refresh();
}

Rect RectTransform::ParentArea() const {
    const RectTransform* parent = GetParentRect();
    // Without a parent rectangle the area is empty, so anchors add nothing and the size equals the
    // size delta.
    return parent ? parent->m_Rect : Rect();
}

Vector2 RectTransform::AnchorPoint(const Rect& parentArea) const {
    const Vector2 anchor = m_AnchorMin + Vector2::Scale(m_AnchorMax - m_AnchorMin, m_Pivot);
    return parentArea.Min() + Vector2::Scale(parentArea.Size(), anchor);
}

void RectTransform::Refresh() {
    // The hooks wait until all rectangles agree, since they may read or rearrange any of them.
    std::vector<Ref<GameObject>> resized;
    Recalculate(ParentArea(), resized);
    for (const Ref<GameObject>& object : resized) {
        // The test passes over objects that an earlier hook has destroyed.
        if (object) object->NotifyRectChanged();
    }
}

void RectTransform::Recalculate(const Rect& parentArea, std::vector<Ref<GameObject>>& resized) {
    m_PlacedAt = AnchorPoint(parentArea) + m_AnchoredPosition;
    if (m_PlacedAt != GetLocalPosition().XY()) StoreLocalPosition(Vector3(m_PlacedAt, GetLocalPosition().z));

    const Vector2 size = Vector2::Scale(parentArea.Size(), m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    // The pivot is the local origin, so a width of 100 with pivot 0.25 runs from -25 to 75.
    const Rect rect(-Vector2::Scale(size, m_Pivot), size);
    // Children depend on this rectangle and not on its position, so a mere move ends here.
    if (rect == m_Rect) return;
    m_Rect = rect;
    // Added before the children are visited, so parents are notified ahead of their descendants.
    resized.push_back(gameObject());
    for (Transform* child : Children()) {
        if (auto* childRect = dynamic_cast<RectTransform*>(child)) childRect->Recalculate(m_Rect, resized);
    }
}

}  // namespace engine
