/*
 * Looks up a root by name while its reference is empty, and creates a lasting one if none exists.
 */
#include "world/characters/persistent_roots.h"

#include "platform/scene/scene_manager.h"

Ref<GameObject> PersistentRoots::FindOrMake(Ref<GameObject>& root, const char* name) {
    if (!root) root = GameObject::Find(name);
    if (!root) {
        root = GameObject::Create(name);
        engine::KeepAcrossScenes(*root);
    }
    return root;
}
