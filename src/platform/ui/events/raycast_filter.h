#pragma once

#include "platform/render/cameras/camera.h"

namespace engine {

/// Lets a component refuse pointer hits on the graphics of its object and of those below it.
class RaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& camera) = 0;

protected:
    ~RaycastFilter() = default;
};

}  // namespace engine
