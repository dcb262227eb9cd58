/*
 * Finds, creates and changes objects in the scene trees. The work on transforms is written once,
 * and the overloads for objects convert through TransformOf and ObjectOf, which turn none into
 * none, so a missing object passes down the chain without being dereferenced. GetOrCreateObjByPath
 * builds a path step by step, and GetOrAddComponent can start from its result.
 */
#include "core/util.h"
#include "platform/base/strings.h"
#include "platform/physics/colliders/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/cameras/camera.h"
#include "platform/scene/scene_manager.h"

using namespace engine;

namespace OrvoFramework {
namespace {

Ref<GameObject> ObjectOf(const Ref<Transform>& transform) {
    return transform ? &transform->gameObject() : nullptr;
}

Ref<Transform> TransformOf(const Ref<GameObject>& object) {
    return object ? &object->transform() : nullptr;
}

// The first root of that name in any scene wins; a new one is made only when there is no match.
Ref<GameObject> GetOrCreateRoot(const std::string& name) {
    for (const Ref<GameObject>& node_root : Scenes().GetAllRoots()) {
        if (node_root->GetName() == name) return node_root;
    }
    return GameObject::Create(name);
}

Ref<GameObject> GetOrCreateChild(GameObject& parent, const std::string& name) {
    const Ref<Transform> child = parent.transform().Find(name);
    return child ? ObjectOf(child) : GameObject::Create(name, parent.transform());
}

}  // namespace

Ref<GameObject> Util::Child(const Ref<Transform>& parent, std::string_view subnode) {
    return parent ? ObjectOf(parent->Find(subnode)) : nullptr;
}

Ref<GameObject> Util::Child(const Ref<GameObject>& parent, std::string_view subnode) {
    return Child(TransformOf(parent), subnode);
}

// A root object has no parent, so it has no peers here.
Ref<GameObject> Util::Peer(const Ref<Transform>& node, std::string_view subnode) {
    return node ? Child(node->GetParent(), subnode) : nullptr;
}

Ref<GameObject> Util::Peer(const Ref<GameObject>& node, std::string_view subnode) {
    return Peer(TransformOf(node), subnode);
}

Ref<Transform> Util::FindInChildren(const Ref<Transform>& parent, std::string_view name) {
    return parent ? parent->FindDescendant(name) : nullptr;
}

Ref<GameObject> Util::FindObjectInChildren(const Ref<Transform>& parent, std::string_view name) {
    return ObjectOf(FindInChildren(parent, name));
}

// The first name is matched among the roots, each later one below the object before it. "A//B/"
// gives root "A" and its child "B", since empty parts are dropped. An empty path creates nothing
// and returns none.
Ref<GameObject> Util::GetOrCreateObjByPath(std::string_view path) {
    Ref<GameObject> object;
    for (const std::string& name : SplitNonEmpty(path, '/')) {
        object = object ? GetOrCreateChild(*object, name) : GetOrCreateRoot(name);
    }
    return object;
}

Ref<Component> Util::GetOrAddComponent(std::string_view path, const ComponentType& type) {
    return GetOrAddComponent(GetOrCreateObjByPath(path), type);
}

// An existing component is returned as it is, so repeated calls do not add a second one.
Ref<Component> Util::GetOrAddComponent(const Ref<GameObject>& object, const ComponentType& type) {
    if (!object) return nullptr;
    const Ref<Component> existing = object->FindComponent(type.GetKind());
    return existing ? existing : object->AddComponent(type);
}

std::string Util::GetGameObjectNodePath(const Ref<GameObject>& object) {
    return object ? object->GetPath() : "";
}

void Util::SetLayer(const Ref<GameObject>& object, int _iLayerID) {
    if (object) object->SetLayerRecursively(_iLayerID);
}

void Util::SetAllSubNodeComponentsState(const Ref<GameObject>& node_root, bool _bEnabled, ObjectKind _kType) {
    if (!node_root) return;
    for (const Ref<Component>& component : node_root->FindComponentsInChildren(_kType, Inactive::Skip)) {
        // Transforms are left alone even when the requested kind includes them.
        if (component && !component.As<Transform>()) component->SetEnabled(_bEnabled);
    }
}

void Util::ClearChild(const Ref<Transform>& parent) {
    if (!parent) return;
    // Counting down keeps the remaining indexes valid, whether or not Destroy takes a child out of
    // the list at once.
    for (int i = parent->GetChildCount() - 1; i >= 0; --i) Destroy(parent->GetChild(i).gameObject());
}

void Util::ClearChild(const Ref<GameObject>& parent) {
    ClearChild(TransformOf(parent));
}

// All hits along the ray count, so an object hidden behind another one is found too. Without a
// main camera the answer is false.
bool Util::TouchObjectbyName(Vector2 screenPoint, std::string_view hitName) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const auto hits = Physics::RaycastAll(camera->ScreenPointToRay(screenPoint));
    return std::ranges::any_of(hits, [&](const RaycastHit& hit) { return hit.collider->GetName() == hitName; });
}

}  // namespace OrvoFramework
