#pragma once

#include "platform/physics/physics.h"
#include "platform/render/cameras/camera.h"
#include "platform/scene/common.h"

/// What lies under a finger.
namespace ModelPicking {

inline constexpr float kReach = 1000;

/// The nearest collider's transform; none without a hit or a camera.
Ref<Transform> ColliderAt(const Ref<engine::Camera>& camera, Vector2 screenPoint,
                          LayerMask layers = engine::Physics::kDefaultLayers, float reach = kReach);

/// A model's collider is a child of its root.
bool BelongsTo(const Ref<Transform>& collider, const Ref<GameObject>& model);

}  // namespace ModelPicking
