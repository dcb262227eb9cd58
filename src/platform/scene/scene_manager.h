#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/signal.h"
#include "platform/scene/async_operation.h"
#include "platform/scene/routines/routine.h"
#include "platform/scene/scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

/// An asynchronous scene load. When it is done, `scene` is none if it failed, which is logged.
class SceneLoad : public AsyncOperation {
public:
    /// While false, the load waits at progress 0.9.
    bool allowSceneActivation = true;
    Ref<Scene> scene;
};

/// Where scenes come from. The asset layer provides it.
class SceneSource {
public:
    virtual ~SceneSource() = default;

    virtual bool HasScene(const std::string& name) const = 0;
    /// The scene's roots as fresh templates (see `LoadSceneObjects`). Throws when it cannot be read.
    virtual std::vector<Ref<GameObject>> ReadScene(const std::string& name) = 0;
};

/// The loaded scenes. Reach it through `Scenes()`.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    /// Where new objects go. There is always one.
    Scene& GetActiveScene();
    void SetActiveScene(Scene& scene);
    /// In the order they were loaded.
    std::vector<Ref<Scene>> GetScenes() const;
    Ref<Scene> GetSceneByName(std::string_view name) const;
    bool IsLoaded(std::string_view name) const { return static_cast<bool>(GetSceneByName(name)); }
    Ref<Scene> CreateScene(std::string name);

    void SetSource(std::shared_ptr<SceneSource> source) { m_Source = std::move(source); }
    bool CanLoad(const std::string& name) const { return m_Source && m_Source->HasScene(name); }
    /// Loads at once. `Single` unloads the others and makes it the active one. A scene that cannot be read is logged
    /// and gives none, and the others then stay.
    Ref<Scene> LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Unloads at once; false when no such scene is loaded.
    bool UnloadScene(std::string_view name);

    /// Lets the object's root, with all below it, survive scene loads.
    void KeepAcrossScenes(GameObject& object);

    /// The roots of every scene, the kept ones last.
    std::vector<Ref<GameObject>> GetAllRoots() const;
    /// The home of all templates. Nothing in it is ever active.
    Scene& GetTemplates() { return *m_Templates; }
    /// Destroys every object, at shutdown.
    void DestroyAll();

    /// After the scene's objects have run `OnCreate` and `OnEnabled`, before their first frame.
    Signal<Ref<Scene>, LoadSceneMode> SceneLoaded;
    Signal<const std::string&> SceneUnloaded;
    Signal<Ref<Scene>> ActiveSceneChanged;

private:
    friend class Scene;

    std::optional<std::vector<Ref<GameObject>>> Read(const std::string& name);
    Ref<Scene> Activate(const std::string& name, const std::vector<Ref<GameObject>>& roots, LoadSceneMode mode);
    Routine RunLoad(std::shared_ptr<SceneLoad> load, std::string name, LoadSceneMode mode);
    /// False for a scene that is being unloaded already, and for the two that never are.
    bool Forget(Scene& scene);

    std::vector<Ref<Scene>> m_Scenes;
    Ref<Scene> m_Active;
    Ref<Scene> m_Kept;
    Ref<Scene> m_Templates;
    std::shared_ptr<SceneSource> m_Source;
};

SceneManager& Scenes();

inline void KeepAcrossScenes(GameObject& object) {
    Scenes().KeepAcrossScenes(object);
}

}  // namespace engine
