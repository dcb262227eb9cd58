/*
 * Binds Object, GameObject and Component, the base types that other engine classes build on.
 * Scripts may call the same members on an object or on one of its components, so BindOwnerMembers
 * is written once as a template and OwnerOf leads from either one to the GameObject. Copying
 * follows the same idea: the whole object is copied, and CounterpartIn then picks what matches the
 * original.
 */
#include "binding/binding.h"
#include "platform/scene/asset.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene_manager.h"

using namespace engine;

namespace {

// Turns the script's flag into the engine's enum, so true means that inactive objects are searched
// too.
Inactive InactiveIf(bool include) {
    return include ? Inactive::Include : Inactive::Skip;
}

// The trivial overload lets the templates below call OwnerOf without asking which type they hold.
GameObject& OwnerOf(GameObject& object) {
    return object;
}

GameObject& OwnerOf(Component& component) {
    return component.gameObject();
}

/// Copying a component copies its object, and gives the copy's component in the same place.
Ref<Object> CounterpartIn(const Ref<GameObject>& copy, const Component& original) {
    const auto& components = original.gameObject().AllComponents();
    // The index within the original's list identifies the component. If it were not found, the
    // index would equal the list's size.
    const size_t place = std::ranges::find(components, &original) - components.begin();
    // Relies on the copy keeping its components in the original's order: the second component, at
    // index 1, yields the copy's second. A null copy or an index past the copy's list gives null.
    return copy && place < copy->AllComponents().size() ? copy->AllComponents()[place] : nullptr;
}

// For an object the copy is itself the answer; the second parameter is there to select this
// overload.
Ref<Object> CounterpartIn(const Ref<GameObject>& copy, const GameObject&) {
    return copy;
}

template <class T>
Ref<Object> CopyUnder(T& original, const Ref<Transform>& parent, bool keepWorldPose) {
    const Transform& pose = original.transform();
    // With keepWorldPose the original's world position and rotation are passed on with the parent;
    // scale is not. Otherwise the parent is passed alone.
    const auto copy = keepWorldPose ? Instantiate(OwnerOf(original), pose.GetPosition(), pose.GetRotation(), parent)
                                    : Instantiate(OwnerOf(original), parent);
    return CounterpartIn(copy, original);
}

template <class T>
Ref<Object> CopyAt(T& original, Vector3 position, Quaternion rotation, const Ref<Transform>& parent) {
    return CounterpartIn(Instantiate(OwnerOf(original), position, rotation, parent), original);
}

Ref<Component> FindFirstInScenes(ObjectKind kind) {
    // Gathers the full list and takes its front, so it costs as much as finding them all. No match
    // gives null.
    const auto found = GameObject::FindComponentsInScenes(kind);
    return found.empty() ? nullptr : found.front();
}

/// What an object and its components have in common.
template <class T>
void BindOwnerMembers(script::Module& module) {
    // Instantiate lives on Object and is added for both values of T, which makes four forms of one
    // name. Instantiate(x) runs CopyUnder with no parent and keepWorldPose false. CopyAt has no
    // defaults, so its position, rotation and parent are expected from the caller.
    module.Extend<Object>()
        .Function("Instantiate", CopyUnder<T>)
        .Defaults(nullptr, false)
        .Function("Instantiate", CopyAt<T>)
        .Function("DontDestroyOnLoad", [](T& kept) { KeepAcrossScenes(OwnerOf(kept)); });
    // Lookups start from the owner, so a component can find its siblings. The searches through
    // children and parents skip inactive objects unless told otherwise. The tag property is built
    // from a getter and a separate setter.
    module.Extend<T>()
        .Property("gameObject", Direct([](T& self) { return &OwnerOf(self); }))
        .Property("transform", Direct(&T::transform))
        .Property("tag", [](T& self) { return OwnerOf(self).GetTag(); })
        .WriteOnly("tag", [](T& self, std::string tag) { OwnerOf(self).SetTag(std::move(tag)); })
        .Method("CompareTag", [](T& self, std::string_view tag) { return OwnerOf(self).GetTag() == tag; })
        .Method("GetComponent", Direct([](T& self, ObjectKind kind) { return OwnerOf(self).FindComponent(kind); }))
        .Method("GetComponents", [](T& self, ObjectKind kind) { return OwnerOf(self).FindComponents(kind); })
        .Method("GetComponentInChildren",
                [](T& self, ObjectKind kind, bool includeInactive) {
                    return OwnerOf(self).FindComponentInChildren(kind, InactiveIf(includeInactive));
                })
        .Defaults(false)
        .Method("GetComponentsInChildren",
                [](T& self, ObjectKind kind, bool includeInactive) {
                    return OwnerOf(self).FindComponentsInChildren(kind, InactiveIf(includeInactive));
                })
        .Defaults(false)
        .Method("GetComponentInParent",
                [](T& self, ObjectKind kind, bool includeInactive) {
                    return OwnerOf(self).FindComponentInParent(kind, InactiveIf(includeInactive));
                })
        .Defaults(false)
        .Method("GetComponentsInParent",
                [](T& self, ObjectKind kind, bool includeInactive) {
                    return OwnerOf(self).FindComponentsInParent(kind, InactiveIf(includeInactive));
                })
        .Defaults(false)
        .Method("SendMessage", [](T& self, std::string_view method, const std::string& argument) {
            return OwnerOf(self).SendMessage(method, argument);
        });
}

void BindObject(script::Module& module) {
    // Equals compares identity, not content. IsAlive takes a pointer so that null can arrive and
    // be answered with false. The two FindObject functions search components, not game objects.
    module.Class<Object>("OrvoEngine.Object")
        .Property("name", &Object::GetName, &Object::SetName)
        .Method("GetInstanceID", Direct(&Object::GetInstanceID))
        .Method("Equals", [](Object* self, Object* other) { return self == other; })
        .Function("IsAlive", [](Object* object) { return object != nullptr; })
        .Function("Destroy", Destroy)
        .Defaults(0)
        .Function("DestroyImmediate", DestroyImmediate)
        .Function("FindObjectOfType", FindFirstInScenes)
        .Function("FindObjectsOfType", GameObject::FindComponentsInScenes);
    module.Class<Asset, Object>("OrvoEngine.Asset");
}

void BindGameObject(script::Module& module) {
    // New without an argument names the object GameObject. FindWithTag and FindGameObjectWithTag
    // are two names for one function.
    module.Class<GameObject, Object>("OrvoEngine.GameObject")
        .Function("New", Pick<std::string>(&GameObject::Create))
        .Defaults("GameObject")
        .Function("Find", GameObject::Find)
        .Function("FindWithTag", GameObject::FindWithTag)
        .Function("FindGameObjectWithTag", GameObject::FindWithTag)
        .Function("FindGameObjectsWithTag", GameObject::FindAllWithTag)
        .Method("AddComponent", [](GameObject& self, const ComponentType& type) { return self.AddComponent(type); })
        .Method("SetActive", &GameObject::SetActive)
        .Property("activeSelf", Direct(&GameObject::IsActiveSelf))
        .Property("activeInHierarchy", Direct(&GameObject::IsActiveInHierarchy))
        .Property("layer", Direct(&GameObject::GetLayer), Direct(&GameObject::SetLayer))
        .Property("scene", &GameObject::GetScene);
    // Comes after the class is opened, because Extend adds to a class instead of creating one.
    BindOwnerMembers<GameObject>(module);
}

void BindComponent(script::Module& module) {
    module.Class<Component, Object>("OrvoEngine.Component")
        .Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
        .Property("isActiveAndEnabled", Direct(&Component::IsActiveAndEnabled));
    BindOwnerMembers<Component>(module);
}

// Object is handed over first, since the other two name it as their base and add Instantiate to
// it.
const RegisterBinding kObjectBinding(BindObject);
const RegisterBinding kGameObjectBinding(BindGameObject);
const RegisterBinding kComponentBinding(BindComponent);

}  // namespace
