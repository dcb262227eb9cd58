/*
 * Finds objects and components by walking the tree. The walks go down from an object, through the
 * scenes or up to the root, and take a visitor whose true result ends the walk. The public
 * searches differ in the walk and visitor they pair: FindInto stops at the first match, while
 * GatherInto answers false each time and so sees all that the walk offers. Visitors write into a
 * local of the caller, which must outlive the walk.
 */
#include "platform/scene/game_object.h"

#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

/// Visits `object` and those below it depth first, until `visit` returns true; returns whether it did.
template <class Visit>
bool Walk(GameObject& object, Inactive inactive, const Visit& visit) {
    if (visit(object)) return true;
    for (const Transform* child : object.transform().Children()) {
        GameObject& next = child->gameObject();
        // The object's own flag is enough on the way down, as a branch is cut at its first
        // inactive object. The start is exempt: below a start that is off, a child with its own
        // flag on is still seen.
        const bool isSeen = inactive == Inactive::Include || next.IsActiveSelf();
        if (isSeen && Walk(next, inactive, visit)) return true;
    }
    return false;
}

template <class Visit>
void WalkScenes(const Visit& visit) {
    for (const Ref<GameObject>& root : Scenes().GetAllRoots()) {
        // Starting from an active root means that Skip yields only objects active in the
        // hierarchy. The return also ends the search in the remaining roots.
        if (root->IsActiveInHierarchy() && Walk(*root, Inactive::Skip, visit)) return;
    }
}

/// Visits `object` and those above it, until `visit` returns true.
template <class Visit>
void WalkUp(const GameObject& object, Inactive inactive, const Visit& visit) {
    if (visit(object)) return;
    for (Ref<Transform> above = object.transform().GetParent(); above; above = above->GetParent()) {
        // Upward the hierarchy flag is needed, since an object can be on by itself but off through
        // its parent. An inactive one does not end the climb: from C below B below A, with only B
        // switched off, B is passed over and A is still visited.
        const bool isSeen = inactive == Inactive::Include || above->gameObject().IsActiveInHierarchy();
        if (isSeen && visit(above->gameObject())) return;
    }
}

/// A visitor that stops at the first component of a kind.
auto FindInto(Ref<Component>& found, ObjectKind kind) {
    return [&found, kind](const GameObject& object) {
        found = object.FindComponent(kind);
        return static_cast<bool>(found);
    };
}

/// A visitor that gathers all components of a kind.
auto GatherInto(std::vector<Ref<Component>>& found, ObjectKind kind) {
    return [&found, kind](const GameObject& object) {
        for (Component* component : object.AllComponents()) {
            if (!component->IsDestroyed() && kind.accepts(*component)) found.push_back(component);
        }
        return false;
    };
}

/// The first active object at the end of `path`, whose first name must be `object`'s own.
GameObject* MatchActivePath(GameObject& object, std::string_view path) {
    if (!object.IsActiveSelf() || object.IsHidden() || !path.starts_with(object.GetName())) return nullptr;
    path.remove_prefix(object.GetName().size());
    if (path.empty()) return &object;
    // Keeps a name from matching as a mere prefix. Object "A" leaves "b" of the path "Ab" and is
    // refused; of "A/B" it leaves "/B", and its children are tried with "B".
    if (path.front() != '/') return nullptr;
    for (const Transform* child : object.transform().Children()) {
        // A failed child does not end the search, so of two children with the same name the one
        // that leads to the rest of the path is found.
        if (GameObject* found = MatchActivePath(child->gameObject(), path.substr(1))) return found;
    }
    return nullptr;
}

}  // namespace

Ref<GameObject> GameObject::Find(std::string_view nameOrPath) {
    const bool startsAtRoot = nameOrPath.starts_with('/');
    if (startsAtRoot) nameOrPath.remove_prefix(1);
    GameObject* found = nullptr;
    WalkScenes([&](GameObject& object) {
        // The walk also offers objects below the roots, which a leading "/" rules out as starting
        // points.
        if (startsAtRoot && object.transform().GetParent()) return false;
        found = MatchActivePath(object, nameOrPath);
        return found != nullptr;
    });
    return found;
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    const std::vector<Ref<GameObject>> all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Ref<GameObject>> GameObject::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> found;
    WalkScenes([&](GameObject& object) {
        // Hidden objects are left out, but the walk goes on below them.
        if (object.m_Tag == tag && !object.m_IsHidden) found.push_back(object);
        return false;
    });
    return found;
}

std::vector<GameObject*> GameObject::Subtree(Inactive inactive) const {
    std::vector<GameObject*> objects;
    // Goes through the transform because this is const here and Walk takes a non-const object.
    Walk(m_Transform->gameObject(), inactive, [&](GameObject& object) {
        objects.push_back(&object);
        return false;
    });
    return objects;
}

Ref<Component> GameObject::FindComponent(ObjectKind kind) const {
    for (Component* component : m_Components) {
        if (kind.accepts(*component)) return component;
    }
    return nullptr;
}

std::vector<Ref<Component>> GameObject::FindComponents(ObjectKind kind) const {
    std::vector<Ref<Component>> found;
    GatherInto(found, kind)(*this);
    return found;
}

Ref<Component> GameObject::FindComponentInChildren(ObjectKind kind, Inactive inactive) const {
    Ref<Component> found;
    Walk(m_Transform->gameObject(), inactive, FindInto(found, kind));
    return found;
}

std::vector<Ref<Component>> GameObject::FindComponentsInChildren(ObjectKind kind, Inactive inactive) const {
    std::vector<Ref<Component>> found;
    Walk(m_Transform->gameObject(), inactive, GatherInto(found, kind));
    return found;
}

Ref<Component> GameObject::FindComponentInParent(ObjectKind kind, Inactive inactive) const {
    Ref<Component> found;
    WalkUp(*this, inactive, FindInto(found, kind));
    return found;
}

std::vector<Ref<Component>> GameObject::FindComponentsInParent(ObjectKind kind, Inactive inactive) const {
    std::vector<Ref<Component>> found;
    // The result runs from this object's own components to those of the root.
    WalkUp(*this, inactive, GatherInto(found, kind));
    return found;
}

std::vector<Ref<Component>> GameObject::FindComponentsInScenes(ObjectKind kind) {
    std::vector<Ref<Component>> found;
    // Whether a component itself is enabled is not asked, only whether its object is active.
    WalkScenes(GatherInto(found, kind));
    return found;
}

}  // namespace engine
