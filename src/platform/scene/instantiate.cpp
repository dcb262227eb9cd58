/*
 * Copies an object tree and brings the copy into a scene. The copy is first built whole as a
 * template, where nothing is active, and is then moved under a parent or into the active scene,
 * where its hooks can run. CopyStructure must finish before CopyFields, which needs the complete
 * map from originals to copies.
 */
#include "platform/scene/instantiate.h"

#include "platform/base/scope_exit.h"
#include "platform/scene/component_type.h"
#include "platform/scene/copy_budget.h"
#include "platform/scene/scene_manager.h"

namespace engine {
namespace {

/// Copies a tree in two passes: all objects and components first, so that the fields can then refer to any of them.
class TreeCopier {
public:
    void CopyStructure(const GameObject& original, GameObject& copy) {
        m_Copies[&original] = &copy;
        copy.SetTag(original.GetTag());
        copy.SetLayer(original.GetLayer());
        copy.SetActive(original.IsActiveSelf());
        for (const Component* component : original.AllComponents()) {
            const ComponentType& type = ComponentType::Of(*component);
            const bool isPlainTransform = typeid(*component) == typeid(Transform);
            // A new object already has a plain transform, so that one is reused; a subclass goes
            // through AddComponent and replaces it. The transform is listed first, so children are
            // created under the final one.
            Component& added = isPlainTransform ? copy.transform() : *copy.AddComponent(type);
            added.SetEnabled(component->IsEnabled());
            m_Copies[component] = &added;
            m_Components.push_back({component, &added, &type});
        }
        for (const Transform* child : original.transform().Children()) {
            CopyStructure(child->gameObject(), *GameObject::Create(child->GetName(), copy.transform()));
        }
    }

    void CopyFields() const {
        for (const Pair& pair : m_Components) pair.type->GetFields().Copy(*pair.copy, *pair.original, m_Copies);
        // A loop of its own, so that each hook sees the whole tree with its fields filled in.
        for (const Pair& pair : m_Components) pair.copy->OnFieldsChanged();
    }

private:
    struct Pair {
        const Component* original;
        Component* copy;
        const ComponentType* type;
    };

    CopyMap m_Copies;
    std::vector<Pair> m_Components;
};

Ref<GameObject> CopyAsClone(const GameObject& original) {
    const Ref<GameObject> copy = CopyAsTemplate(original);
    copy->SetName(original.GetName() + "(Clone)");
    return copy;
}

}  // namespace

Ref<GameObject> CopyAsTemplate(const GameObject& original) {
    CopyBudget budget;
    // Spent before anything is made, so a refused copy leaves nothing behind.
    budget.SpendOnCopyOf(original);
    Ref<GameObject> unfinished = GameObject::CreateTemplate(original.GetName());
    const ScopeExit dropOnFailure([&] { DestroyImmediate(unfinished); });
    TreeCopier copier;
    copier.CopyStructure(original, *unfinished);
    copier.CopyFields();
    // The guard runs on success too. Emptying unfinished as the result is taken keeps it from
    // destroying the finished copy.
    return std::exchange(unfinished, nullptr);
}

void PlaceInScene(GameObject& object, const Ref<Transform>& parent) {
    if (parent) {
        object.transform().SetParent(parent, false);
    } else {
        Scenes().GetActiveScene().Adopt({object});
    }
}

Ref<GameObject> Instantiate(const GameObject& original, const Ref<Transform>& parent) {
    const Ref<GameObject> copy = CopyAsClone(original);
    PlaceInScene(*copy, parent);
    return copy;
}

Ref<GameObject> Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                            const Ref<Transform>& parent) {
    const Ref<GameObject> copy = CopyAsClone(original);
    const bool isActive = copy->IsActiveSelf();
    // Switched off while it is placed, or its hooks would run before the pose is set. A copy whose
    // own flag was off stays off at the end.
    copy->SetActive(false);
    PlaceInScene(*copy, parent);
    copy->transform().SetPosition(position);
    copy->transform().SetRotation(rotation);
    copy->SetActive(isActive);
    return copy;
}

}  // namespace engine
