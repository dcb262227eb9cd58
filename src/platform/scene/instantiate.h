#pragma once

#include "platform/scene/transform.h"

namespace engine {

/// Copies a template or a live object with all below it, named like it plus "(Clone)". Authored fields are copied, and
/// references into the original then point into the copy. The copy keeps the original's local pose, under `parent` or
/// as a root of the active scene, and wakes before this returns; the result is none if it destroyed itself. A copy
/// that would make more objects than `CopySettings` allows throws, naming the original, and makes nothing.
Ref<GameObject> Instantiate(const GameObject& original, const Ref<Transform>& parent = nullptr);

/// The same, with the world pose that the copy has when it wakes.
Ref<GameObject> Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                            const Ref<Transform>& parent = nullptr);

/// A copy under the same name that is a template, and so does not wake.
Ref<GameObject> CopyAsTemplate(const GameObject& original);

/// Moves a template into the live world: under `parent`, or into the active scene.
void PlaceInScene(GameObject& object, const Ref<Transform>& parent = nullptr);

}  // namespace engine
