/*
 * Fits an orthographic camera round a box by turning the box into the camera's axes and taking
 * position, size and clip planes from its half sizes there.
 */
#include "world/rendering/shadow_utils.h"

#include "platform/scene/transform.h"

using namespace engine;

void ShadowUtils::SetLightCamera(const Bounds& bounds, Camera& lightCamera) {
    constexpr float kLeastDepth = 0.1F;
    Transform& eye = lightCamera.transform();
    const Matrix4x4 intoView = Matrix4x4::TRS({}, eye.GetRotation().Inverse(), Vector3::One());
    const Vector3 reach = Bounds({}, bounds.Size()).Transformed(intoView).extents;

    // Steps back by half the depth, so that near 0 and far 2 * reach.z just enclose the box. Seen
    // straight on, a box of 2 by 4 by 2 gives size 2, aspect 0.5 and far 2.
    eye.SetPosition(bounds.center - eye.GetForward() * reach.z);
    lightCamera.orthographic = true;
    lightCamera.orthographicSize = reach.y > 0 ? reach.y : 1;
    lightCamera.SetAspect(reach.x > 0 ? reach.x / lightCamera.orthographicSize : 1);
    lightCamera.nearClipPlane = 0;
    lightCamera.farClipPlane = reach.z > 0 ? 2 * reach.z : kLeastDepth;
}
