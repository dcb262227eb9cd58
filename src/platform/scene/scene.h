#pragma once

#include <string>
#include <vector>

#include "platform/scene/game_object.h"

namespace engine {

/// A named set of root objects. Destroying it destroys them. `SceneManager` makes and finds scenes.
class Scene final : public Object {
public:
    const std::string& GetName() const override { return m_Name; }
    void SetName(std::string name) override { m_Name = std::move(name); }

    /// Inactive ones too.
    std::vector<Ref<GameObject>> GetRootGameObjects() const;
    /// Makes the objects roots of this scene, with their local poses. They all move before any of them wakes.
    void Adopt(const std::vector<Ref<GameObject>>& objects);

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Transform;

    Scene(std::string name, bool isLive) : m_Name(std::move(name)), m_IsLive(isLive) {}

    void Dispose() override;

    std::string m_Name;
    std::vector<Transform*> m_Roots;
    bool m_IsLive;  // false for the home of templates
};

}  // namespace engine
