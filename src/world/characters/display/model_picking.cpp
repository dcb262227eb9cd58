/*
 * Finds the collider under a screen point with a physics ray, and tells whether it belongs to a
 * model.
 */
#include "world/characters/display/model_picking.h"

using namespace engine;

Ref<Transform> ModelPicking::ColliderAt(const Ref<Camera>& camera, Vector2 screenPoint, LayerMask layers, float reach) {
    if (!camera) return nullptr;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(screenPoint), reach, layers);
    return hit ? &hit->collider->transform() : nullptr;
}

bool ModelPicking::BelongsTo(const Ref<Transform>& collider, const Ref<GameObject>& model) {
    // A collider on the root itself, or two levels down, does not count.
    return collider && model && collider->GetParent() == &model->transform();
}
