#pragma once

#include "platform/render/materials/material.h"
#include "platform/scene/common.h"
#include "platform/ui/events/raycast_filter.h"
#include "platform/ui/rect/rect_transform.h"

/// A spotlight that closes in on a rectangle. Its image's material takes "_Center" and "_Radius" in canvas units, as
/// the shader "Orvo/Spotlight" does.
class TutorialCircle : public Component, public engine::RaycastFilter {
public:
    static void Describe(Fields<TutorialCircle>& fields);

    /// Opens the circle over the whole canvas, and shrinks it onto the target.
    void FocusTarget();
    void RefreshCenter();
    void HideCirlce() { SetShownRadius(0); }

    bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<engine::Camera>& camera) override;

    bool IsHollowEvent = false;  // touches inside the target pass through
    float MaxRadius = 200;       // no limit when 0 or less
    float AnimTime = 0.3F;

private:
    void OnCreate() override;
    Routine Shrink();
    void SetCenter(Vector2 center);
    void SetShownRadius(float radius);

    Ref<engine::RectTransform> _targetRect;
    Ref<engine::Material> _mat;
    float _radius = 0;
    float _curRadius = 0;
    float _aniVelocity = 0;
};
