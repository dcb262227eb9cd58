#pragma once

#include "platform/scene/common.h"
#include "platform/scene/scene_manager.h"

/// One scene by name, shared by every alias that has it.
class SceneLoader : public std::enable_shared_from_this<SceneLoader> {
public:
    explicit SceneLoader(std::string sceneName) : SceneName(std::move(sceneName)) {}

    /// Adds the scene to those loaded, hidden. A scene that cannot be read is logged and stays unloaded.
    Routine Load();
    /// Also withdraws a load under way.
    void Unload();

    bool IsLoaded() const { return static_cast<bool>(m_Scene); }
    float GetLoadProgress() const { return LoadProgress; }

    /// Switches the roots that the scene was loaded with.
    void SetVisible(bool visible) const;
    void MakeActive() const;
    /// By "Root/Child", with or without a leading "/".
    Ref<GameObject> Find(std::string_view path) const;

    const std::string SceneName;

private:
    Routine OpenBundle();
    void Adopt(const Ref<engine::Scene>& scene);

    std::shared_ptr<engine::SceneLoad> m_kLoadAsynOp;
    bool isAssetbundleScene = false;  // it holds the scene's bundle
    float LoadProgress = 0;
    Ref<engine::Scene> m_Scene;
    std::vector<Ref<GameObject>> m_Roots;
};

using SceneLoaderPtr = std::shared_ptr<SceneLoader>;
