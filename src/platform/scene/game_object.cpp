/*
 * Builds the nodes of the scene tree, switches them on and off, passes events to their components
 * and takes them down again. A node is active only if its own flag is on, it is not dying and its
 * parent is active or, for a root, its scene is live. That answer is cached in
 * m_IsActiveInHierarchy; creation in a scene, SetActive and Dispose bring it up to date through
 * RefreshActive. Hooks can change the tree under a running loop, so the loops that call them work
 * on copies.
 */
#include "platform/scene/game_object.h"

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/scene/component_type.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"

namespace engine {

GameObject::GameObject(std::string name) : m_Name(std::move(name)), m_Transform(new Transform) {
    m_Transform->m_GameObject = this;
    // The transform goes in first and stays at the front, which UpgradeTransform relies on.
    m_Components.push_back(m_Transform);
}

Ref<GameObject> GameObject::Create(std::string name) {
    Scene& scene = Scenes().GetActiveScene();
    auto* object = new GameObject(std::move(name));
    object->m_Transform->Link(nullptr, &scene);
    // Comes after Link, because ShouldBeActive reads the parent or the root's scene and answers
    // false while there is neither.
    object->RefreshActive();
    return object;
}

Ref<GameObject> GameObject::Create(std::string name, Transform& parent) {
    if (parent.IsDestroyed()) throw MissingReferenceError("\"{0}\" cannot be made under a destroyed object", name);
    auto* object = new GameObject(std::move(name));
    object->m_Transform->Link(&parent, nullptr);
    object->RefreshActive();
    parent.gameObject().NotifyChildrenChanged();
    return object;
}

Ref<GameObject> GameObject::CreateTemplate(std::string name) {
    auto* object = new GameObject(std::move(name));
    object->m_Transform->Link(nullptr, &Scenes().GetTemplates());
    return object;
}

std::string GameObject::GetPath() const {
    const Transform* parent = m_Transform->m_Parent;
    return parent ? parent->gameObject().GetPath() + "/" + m_Name : m_Name;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) throw Error("\"{0}\" cannot be on layer {1}", m_Name, layer);
    m_Layer = layer;
}

void GameObject::SetLayerRecursively(int layer) {
    // Subtree lists this object first, so a layer out of range throws before any object has
    // changed.
    for (GameObject* object : Subtree()) object->SetLayer(layer);
}

Ref<Scene> GameObject::GetScene() const {
    Scene* scene = m_Transform->GetRoot().gameObject().m_RootOf;
    return scene && scene->m_IsLive ? scene : nullptr;
}

bool GameObject::IsTemplate() const {
    return !GetScene();
}

void GameObject::SetActive(bool active) {
    // Under an inactive parent this only records the wish: the cached flag stays false and no hook
    // runs until the parent is switched on.
    m_IsActiveSelf = active;
    RefreshActive();
}

bool GameObject::ShouldBeActive() const {
    if (!m_IsActiveSelf || m_IsDying) return false;
    const Transform* parent = m_Transform->m_Parent;
    // Reads the parent's cached flag instead of climbing to the root, so a parent must be updated
    // before its children.
    return parent ? parent->gameObject().m_IsActiveInHierarchy : m_RootOf && m_RootOf->m_IsLive;
}

void GameObject::RefreshActive() {
    // Every flag is right before the first hook runs, so a hook may look around and may change things again.
    std::vector<Component*> affected;
    UpdateActiveFlags(affected);
    for (Component* component : affected) component->Refresh();
}

void GameObject::UpdateActiveFlags(std::vector<Component*>& affected) {
    // An unchanged node ends the descent. When a parent goes off, a child that was already off by
    // itself is left alone with all below it.
    if (ShouldBeActive() == m_IsActiveInHierarchy) return;
    m_IsActiveInHierarchy = !m_IsActiveInHierarchy;
    for (Component* component : m_Components) affected.push_back(component);
    for (Transform* child : m_Transform->m_Children) child->gameObject().UpdateActiveFlags(affected);
}

Ref<Component> GameObject::AddComponent(const ComponentType& type) {
    return Attach(type.Create());
}

Ref<Component> GameObject::Attach(std::unique_ptr<Component> component) {
    if (IsDestroyed()) throw MissingReferenceError("\"{0}\" is destroyed and takes no component", m_Name);
    component->m_GameObject = this;
    if (dynamic_cast<Transform*>(component.get())) {
        return UpgradeTransform(std::unique_ptr<Transform>(static_cast<Transform*>(component.release())));
    }
    Component* attached = component.release();
    m_Components.push_back(attached);
    attached->Refresh();
    return attached;
}

Ref<Component> GameObject::UpgradeTransform(std::unique_ptr<Transform> replacement) {
    // Only a plain Transform gives way, and only to a subclass. Otherwise the existing transform
    // is returned and the replacement is freed with its unique_ptr.
    const bool isUpgrade = typeid(*m_Transform) == typeid(Transform) && typeid(*replacement) != typeid(Transform);
    if (!isUpgrade) return m_Transform;

    Transform& upgraded = *replacement.release();
    // Must run while m_Transform still points at the old transform, whose place is being taken.
    upgraded.TakeOver(*m_Transform);
    m_Transform = &upgraded;
    m_Components.front() = &upgraded;
    upgraded.OnUpgraded();
    upgraded.Refresh();
    return upgraded;
}

template <class... Args>
void GameObject::Notify(void (Component::*hook)(Args...), Args... args) {
    const std::vector<Component*> snapshot = m_Components;
    for (Component* component : snapshot) {
        // Checked at each component's turn, so one that an earlier hook has doomed is passed over.
        // One added by a hook is not in the snapshot and misses this event.
        if (component->m_IsCreated && !component->m_IsDying) component->Call(hook, args...);
    }
}

void GameObject::NotifyParentChanged() {
    for (GameObject* object : Subtree()) object->Notify(&Component::OnParentChanged);
}

void GameObject::NotifyChildrenChanged() {
    Notify(&Component::OnChildrenChanged);
}

void GameObject::NotifyRectChanged() {
    Notify(&Component::OnRectChanged);
}

void GameObject::NotifyAppPause(bool paused) {
    Notify(&Component::OnAppPause, paused);
}

void GameObject::NotifyAppQuit() {
    Notify(&Component::OnAppQuit);
}

bool GameObject::SendMessage(std::string_view method, const std::string& argument) {
    bool isHeard = false;
    const std::vector<Component*> snapshot = m_Components;
    for (Component* component : snapshot) {
        const ComponentType* type = ComponentType::Find(typeid(*component));
        const FieldTable::NamedMethod* call = type ? type->GetFields().FindMethod(method) : nullptr;
        if (!call || component->m_IsDying) continue;
        isHeard = true;
        RunGuarded(Format("{0}.{1}", type->GetName(), method), [&] { (*call)(*component, argument); });
    }
    return isHeard;
}

void GameObject::Dispose() {
    // A second call, as from one of this object's own hooks, ends here and leaves the work to the
    // first. So does a call on a child that TearDown has already marked.
    if (std::exchange(m_IsDying, true)) return;
    RefreshActive();
    // The last hooks may add components or children, which then need theirs.
    while (!IsDestroyed() && TearDown()) continue;
    if (IsDestroyed()) return;  // a hook has destroyed an ancestor

    // Read after the hooks, which may have moved the object, and before Unlink cuts the tie.
    const Ref<Transform> parent = m_Transform->m_Parent;
    const std::vector<GameObject*> subtree = Subtree();
    m_Transform->Unlink();
    for (GameObject* object : subtree) {
        for (Component* component : object->m_Components) component->Bury();
        object->Bury();
    }
    if (parent) parent->gameObject().NotifyChildrenChanged();
}

bool GameObject::TearDown() {
    m_IsDying = true;
    bool hasRunHooks = false;
    const std::vector<Component*> components = m_Components;
    // The right side of |= runs each time, so every component is torn down; || would skip the
    // calls after the first true.
    for (Component* component : components) hasRunHooks |= component->TearDown();

    // A child that a hook has moved elsewhere, as back to its pool, lives on.
    for (const Ref<Transform>& child : m_Transform->GetChildren()) {
        if (child && child->m_Parent == m_Transform) hasRunHooks |= child->gameObject().TearDown();
    }
    return hasRunHooks;
}

}  // namespace engine
