/*
 * Casts a ray from the camera on the same object through the pointer and adds a result for each
 * collider hit. The shared sort in `Raycaster::RaycastAll` then ranks these among the hits of
 * other raycasters.
 */
#include "platform/ui/events/physics_raycaster.h"

#include "platform/physics/physics.h"

namespace engine {
namespace {

const RegisterComponent<PhysicsRaycaster> kPhysicsRaycasterType("PhysicsRaycaster");

}  // namespace

void PhysicsRaycaster::Describe(Fields<PhysicsRaycaster>& fields) {
    fields.Add("eventMask", &PhysicsRaycaster::eventMask);
}

void PhysicsRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera || !camera->IsActiveAndEnabled() || !camera->GetPixelRect().Contains(screenPoint)) return;

    const float reach = camera->farClipPlane - camera->nearClipPlane;
    const LayerMask layers = camera->cullingMask & eventMask;
    for (const RaycastHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(screenPoint), reach, layers)) {
        // The near distance is added back, so that the result holds the distance from the camera:
        // with a near plane at 0.3, a hit 5 along the ray counts as 5.3.
        hits.push_back({.gameObject = hit.collider->gameObject(),
                        .raycaster = this,
                        .camera = camera,
                        .worldPosition = hit.point,
                        .distance = camera->nearClipPlane + hit.distance});
    }
}

}  // namespace engine
