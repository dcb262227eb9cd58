#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace engine {

class Component;
class ComponentType;
class Scene;
class Transform;

/// Whether a search through a hierarchy sees inactive objects. The object it starts from is always seen.
enum class Inactive { Skip, Include };

/// A node of a scene or a template: a name, a transform and components.
class GameObject final : public Object {
public:
    /// A new, active root of the active scene.
    static Ref<GameObject> Create(std::string name = "GameObject");
    /// A new, active child at its parent's origin.
    static Ref<GameObject> Create(std::string name, Transform& parent);
    /// A new root outside the scenes, where nothing is ever active: a template to `Instantiate` from.
    static Ref<GameObject> CreateTemplate(std::string name);

    /// Finds an active object by name, or by a path "A/B" that starts at one; "/A/B" starts at a root.
    static Ref<GameObject> Find(std::string_view nameOrPath);
    static Ref<GameObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<GameObject>> FindAllWithTag(std::string_view tag);

    const std::string& GetName() const override { return m_Name; }
    void SetName(std::string name) override { m_Name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string GetPath() const;
    const std::string& GetTag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int GetLayer() const { return m_Layer; }
    /// Throws for a layer outside the 32.
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    /// A hidden object is not found by `Find` or by tag.
    void SetHidden(bool hidden) { m_IsHidden = hidden; }
    bool IsHidden() const { return m_IsHidden; }

    Transform& transform() const { return *m_Transform; }
    /// None for a template.
    Ref<Scene> GetScene() const;
    bool IsTemplate() const;

    bool IsActiveSelf() const { return m_IsActiveSelf; }
    bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
    /// Runs the creation, enable and disable hooks before it returns, parents first.
    void SetActive(bool active);

    /// On an active object, runs `OnCreate` and `OnEnabled` at once; the result is none if they destroyed it. A
    /// subclass of `Transform` takes the plain transform's place, and handles to that one then mean the new one.
    template <class T>
    Ref<T> AddComponent() {
        return Attach(std::make_unique<T>()).template As<T>();
    }
    Ref<Component> AddComponent(const ComponentType& type);
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    /// The searches match subclasses too. Downward they go depth first.
    template <class T>
    Ref<T> GetComponent() const {
        return FindComponent(ObjectKind::Of<T>()).template As<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Narrow<T>(FindComponents(ObjectKind::Of<T>()));
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return FindComponentInChildren(ObjectKind::Of<T>(), inactive).template As<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return Narrow<T>(FindComponentsInChildren(ObjectKind::Of<T>(), inactive));
    }
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return FindComponentInParent(ObjectKind::Of<T>(), inactive).template As<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Inactive inactive = Inactive::Skip) const {
        return Narrow<T>(FindComponentsInParent(ObjectKind::Of<T>(), inactive));
    }
    /// Components on the active objects of all scenes.
    template <class T>
    static Ref<T> FindObjectOfType() {
        const auto all = FindObjectsOfType<T>();
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    static std::vector<Ref<T>> FindObjectsOfType() {
        return Narrow<T>(FindComponentsInScenes(ObjectKind::Of<T>()));
    }

    /// The same searches for a kind known only at run time. A kind may also be an interface.
    Ref<Component> FindComponent(ObjectKind kind) const;
    std::vector<Ref<Component>> FindComponents(ObjectKind kind) const;
    Ref<Component> FindComponentInChildren(ObjectKind kind, Inactive inactive) const;
    std::vector<Ref<Component>> FindComponentsInChildren(ObjectKind kind, Inactive inactive) const;
    Ref<Component> FindComponentInParent(ObjectKind kind, Inactive inactive) const;
    std::vector<Ref<Component>> FindComponentsInParent(ObjectKind kind, Inactive inactive) const;
    static std::vector<Ref<Component>> FindComponentsInScenes(ObjectKind kind);

    /// The live list, the transform first. Copy it before calling anything that could change it.
    const std::vector<Component*>& AllComponents() const { return m_Components; }
    /// This object and those below it, depth first. The pointers stay readable until the frame's end.
    std::vector<GameObject*> Subtree(Inactive inactive = Inactive::Include) const;

    /// Calls the method of that name (see `Fields::Method`) on each component that has one; false when none has.
    bool SendMessage(std::string_view method, const std::string& argument = {});
    /// Runs `OnRectChanged` on the components.
    void NotifyRectChanged();
    /// Runs `OnAppPause` and `OnAppQuit` on the components; the engine calls them.
    void NotifyAppPause(bool paused);
    void NotifyAppQuit();

private:
    friend class Component;
    friend class Scene;
    friend class Transform;

    explicit GameObject(std::string name);

    template <class T>
    static std::vector<Ref<T>> Narrow(const std::vector<Ref<Component>>& components) {
        std::vector<Ref<T>> result;
        for (const Ref<Component>& component : components) result.push_back(component.As<T>());
        return result;
    }

    Ref<Component> Attach(std::unique_ptr<Component> component);
    Ref<Component> UpgradeTransform(std::unique_ptr<Transform> replacement);
    template <class... Args>
    void Notify(void (Component::*hook)(Args...), Args... args);
    void NotifyParentChanged();
    void NotifyChildrenChanged();
    bool ShouldBeActive() const;
    void RefreshActive();
    void UpdateActiveFlags(std::vector<Component*>& affected);
    void Dispose() override;
    bool TearDown();

    std::string m_Name;
    std::string m_Tag = "Untagged";
    Transform* m_Transform;
    std::vector<Component*> m_Components;
    Scene* m_RootOf = nullptr;  // set on roots only
    int m_Layer = 0;
    bool m_IsActiveSelf = true;
    bool m_IsActiveInHierarchy = false;
    bool m_IsHidden = false;
    bool m_IsDying = false;
};

}  // namespace engine
