#pragma once

#include "platform/ui/events/raycaster.h"

namespace engine {

/// Lets pointers hit the colliders that the camera on its object sees, so that 3D objects get pointer events too.
class PhysicsRaycaster : public Raycaster {
public:
    static void Describe(Fields<PhysicsRaycaster>& fields);

    LayerMask eventMask = LayerMask::Everything();

private:
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) override;
};

}  // namespace engine
