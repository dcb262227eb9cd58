#include "platform/scene/scene.h"

#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"

namespace engine {

std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
    std::vector<Ref<GameObject>> roots;
    for (const Transform* root : m_Roots) roots.push_back(root->gameObject());
    return roots;
}

void Scene::Adopt(const std::vector<Ref<GameObject>>& objects) {
    for (const Ref<GameObject>& object : objects) {
        if (object) object->transform().SetParent(nullptr, false);
        if (!object || object->m_IsDying || object->m_RootOf == this) continue;
        object->transform().Unlink();
        object->transform().Link(nullptr, this);
    }

    // All are active before the first one wakes, so that it can find the others.
    std::vector<Component*> affected;
    for (const Ref<GameObject>& object : objects) {
        if (object) object->UpdateActiveFlags(affected);
    }
    for (Component* component : affected) component->Refresh();
}

void Scene::Dispose() {
    if (!Scenes().Forget(*this)) return;

    // Hooks may add roots meanwhile. One that is in the middle of its own destruction stays for that call to finish.
    for (size_t end = m_Roots.size(); end > 0;) {
        GameObject& root = m_Roots[end - 1]->gameObject();
        if (root.m_IsDying) {
            --end;
        } else {
            DestroyImmediate(root);
            end = m_Roots.size();
        }
    }
    Bury();
    Scenes().SceneUnloaded.Fire(m_Name);
}

}  // namespace engine
