#pragma once

#include "platform/render/cameras/camera.h"
#include "platform/scene/common.h"

/// A camera's near plane as it stood when it was set, to bring points that lie behind the camera onto it.
class CameraNearPlane {
public:
    CameraNearPlane() = default;
    explicit CameraNearPlane(const engine::Camera& camera) { SetCamera(camera); }

    void SetCamera(const engine::Camera& camera) {
        Forward = camera.transform().GetForward();
        Center = camera.transform().GetPosition() + Forward * camera.nearClipPlane;
        NearPlane = {Forward, Center};
    }

    /// Along the camera's forward axis; none for a point in front of the plane.
    std::optional<Vector3> ProjectPoint(Vector3 point) const {
        const Ray ray(point, Forward);
        const std::optional<float> distance = NearPlane.Raycast(ray);
        return distance ? std::optional(ray.GetPoint(*distance)) : std::nullopt;
    }

    engine::Plane NearPlane;
    Vector3 Center;
    Vector3 Forward;
};
