#pragma once

#include "platform/scene/common.h"
#include "platform/ui/events/raycast_filter.h"
#include "platform/ui/graphics/graphic.h"

/// A flat tint with a hole around a target. The target's parent must have the mask's own space.
class HollowOutMask : public engine::Graphic, public engine::RaycastFilter {
public:
    static constexpr float Sqrt2 = 1.4142135F;

    static void Describe(Fields<HollowOutMask>& fields);

    /// The hole follows the target from then on; none closes it.
    void SetTarget(Ref<engine::RectTransform> target);
    bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<engine::Camera>& camera) override;

    bool IsHollowEvent = false;  // pointers pass through the hole

private:
    void FillMesh(engine::VertexBuilder& mesh) override;
    void OnFrame() override;
    void _RefreshView();
    void _SetTarget(Vector2 min, Vector2 max);

    Ref<engine::RectTransform> m_Target;
    bool m_bAutoRefresh = false;
    Vector2 m_targetMin;
    Vector2 m_targetMax;
};
