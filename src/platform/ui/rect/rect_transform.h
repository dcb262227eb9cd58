#pragma once

#include <array>
#include <optional>

#include "platform/base/enum_names.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect/anchors.h"
#include "platform/ui/rect/rect_offset.h"

namespace engine {

enum class RectEdge { Left, Right, Top, Bottom };

EnumNames NamesOf(RectEdge);

/// A transform with a rectangle that hangs on its parent's. Y is up, and the local origin is the pivot. All values
/// agree with one another at once, on inactive objects too. Setters throw on a value that is not finite.
class RectTransform : public Transform {
public:
    static void Describe(Fields<RectTransform>& fields);

    RectTransform() : Transform(true) {}

    /// The object's own, upgrading a plain transform.
    static RectTransform& Of(GameObject& object);
    /// A new child of 100 x 100 at its parent's centre, on its parent's layer.
    static RectTransform& Create(std::string name, Transform& parent);

    Rect GetRect() const { return m_Rect; }
    /// Null when the parent has no rectangle.
    RectTransform* GetParentRect() const;

    Vector2 GetAnchorMin() const { return m_AnchorMin; }
    Vector2 GetAnchorMax() const { return m_AnchorMax; }
    Vector2 GetPivot() const { return m_Pivot; }
    /// From the anchors to the pivot.
    Vector2 GetAnchoredPosition() const { return m_AnchoredPosition; }
    Vector3 GetAnchoredPosition3D() const { return Vector3(m_AnchoredPosition, GetLocalPosition().z); }
    /// How much larger the rectangle is than the area between its anchors.
    Vector2 GetSizeDelta() const { return m_SizeDelta; }
    /// From each anchor to its corner.
    Vector2 GetOffsetMin() const { return m_AnchoredPosition - Vector2::Scale(m_SizeDelta, m_Pivot); }
    Vector2 GetOffsetMax() const { return GetOffsetMin() + m_SizeDelta; }

    void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, m_AnchorMax); }
    void SetAnchorMax(Vector2 anchor) { SetAnchors(m_AnchorMin, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetAnchoredPosition3D(Vector3 position);
    void SetSizeDelta(Vector2 size);
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, GetOffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(GetOffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// Axis 0 is horizontal and 1 vertical, here as in all of the toolkit.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Also moves that axis's anchors to the edge.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
    void FillParent();

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    void OnFieldsChanged() override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnChildrenChanged() override;
    void OnLocalPositionSet() override;
    void OnReparented(bool keptWorldPose) override;
    void OnUpgraded() override;

    Rect ParentArea() const;
    /// Where in the parent the pivot lies when the anchored position is zero.
    Vector2 AnchorPoint(const Rect& parentArea) const;
    void ApplyShorthands();
    void ApplyMargins(const RectOffset& margins);
    void Refresh();
    void Recalculate(const Rect& parentArea, std::vector<Ref<GameObject>>& resized);
    void MarkParentLayout() const;

    Vector2 m_AnchorMin{0.5F, 0.5F};
    Vector2 m_AnchorMax{0.5F, 0.5F};
    Vector2 m_Pivot{0.5F, 0.5F};
    Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta{100, 100};
    Rect m_Rect;
    Vector2 m_PlacedAt;  // the local position that the values above last gave

    // Shorthands of content files, used up when they are applied.
    std::optional<Anchors> m_Dock;
    std::optional<Anchors> m_Anchors;
    std::optional<RectOffset> m_Margins;
};

}  // namespace engine
