#pragma once

#include <optional>

#include "platform/scene/common.h"

/// Lets the player orbit the battle with one finger and zoom with two. The camera stays in front of obstacles.
class TouchCamera : public Component {
public:
    static void Describe(Fields<TouchCamera>& fields);

    /// Switching on continues from wherever the camera stands.
    void Active(bool bIsActive);
    /// By pixels.
    void DoRotate(Vector2 delta);
    /// Positive is closer.
    void DoZoom(float delta);
    void MoveCamera();
    /// One frame of the same control by the mouse's left button and wheel.
    void DeskopInput();

    LayerMask ObstacleMask() const { return m_nObstacleMask; }

    float RotateSpeed = 0.1F;   // degrees a pixel
    float ZoomSpeed = 5;        // units for one of the wheel's axis
    float MobileZoomSeepd = 1;  // units a pixel of spread
    float RotateYMin = 15;
    float RotateYMax = 65;
    float DistanceMin = 8;
    float DistanceMax = 20;

private:
    void OnFrame() override;
    void Drag(std::optional<Vector2>& last, Vector2 position);
    void Pinch(float spread);
    void ModifyCameraPositionInfo(Vector3 centre);
    float ClampDistance(float value) const { return Mathf::Clamp(value, DistanceMin, DistanceMax); }
    float ClampPitch(float value) const { return Mathf::Clamp(value, RotateYMin, RotateYMax); }

    // From the frame before, while that gesture lasts.
    std::optional<Vector2> oldTouchPosition;
    std::optional<float> oldTouchDistance;
    std::optional<Vector2> oldRotateMousePosition;

    bool isActive = false;
    float distance = 10;
    float x = 0;  // yaw
    float y = 0;  // pitch
    Ref<GameObject> m_kCenter;
    bool m_bIsZoom = false;
    LayerMask m_nObstacleMask = LayerMask::GetMask({"SceneObstacle"});
};
